/*
 * Keeps a fixed table with one row for each animation of a car: the face, the sound family and
 * what comes next. The row only describes the pose; nothing here draws, plays or waits. `pose_of`
 * searches the table and hands out a reference, which stays valid for the whole run because the
 * table is static.
 */
#include "car/poses.hpp"

#include <algorithm>

namespace zumbelo {
namespace {

using enum eye_state;
using enum mouth_state;
using enum brow_state;
using enum pose_sequel;
using is = car_animation;

// Equals the sound a pose has by default. A row still has to write it, because the sequel comes
// after it.
constexpr voice none;
constexpr voice laugh = sound_families::happy;
constexpr voice gasp = sound_families::surprise;
constexpr voice cheer = sound_families::happy_drive;

// clang-format off
constexpr pose poses[]{
    {is::idle,         "idle",         open,        resting,   casual, none,  hold},
    {is::choose_1,     "choose_1",     half_closed, happy,     casual, laugh, return_blink},
    {is::choose_2,     "choose_2",     half_closed, happy,     casual, laugh, hold},
    {is::next_1,       "next_1",       closed,      resting,   casual, none,  return_blink},
    {is::next_2,       "next_2",       closed,      surprised, casual, gasp,  wait, {400, 500}},
    {is::wheel_1,      "wheel_1",      half_closed, resting,   casual, none,  wait, {200, 300}},
    {is::decoration_1, "decoration_1", half_closed, resting,   casual, none,  wait, {200, 300}},
    {is::decoration_2, "decoration_2", half_closed, resting,   casual, none,  return_blink},
    {is::engine_1,     "engine_1",     half_closed, happy,     casual, laugh, shake},
    {is::break_1,      "break_1",      closed,      resting,   angry,  none,  wait, {800, 1000}},
    {is::break_2,      "break_2",      open,        surprised, casual, gasp,  blink, {500, 600}},
    {is::jump_1,       "jump_1",       half_closed, resting,   casual, none,  wait, {900, 1200}},
    {is::jump_2,       "jump_2",       closed,      resting,   casual, none,  wait, {900, 1200}},
    {is::random_1,     "random_1",     closed,      resting,   casual, none,  return_blink},
    {is::random_2,     "random_2",     half_closed, happy,     casual, cheer, return_blink},
    {is::random_3,     "random_3",     open,        surprised, casual, gasp,  wait, {1500, 2000}},
    {is::random_4,     "random_4",     open,        surprised, angry,  gasp,  wait, {1500, 2000}},
    {is::pick_1,       "pick_1",       open,        happy,     casual, cheer, wait, {1200, 1500}},
    {is::fail_1,       "fail_1",       closed,      surprised, casual, gasp,  hold},
    {is::finish_1,     "finish_1",     half_closed, happy,     casual, cheer, hold},
    {is::sleep,        "sleep",        closed,      resting,   casual, none,  hold},
    {is::stop,         "stop",         open,        resting,   casual, none,  hold},
};
// clang-format on

}  // namespace

const pose& pose_of(car_animation animation) {
  // The found row is used without a test for the end of the table, so each enumerator needs a row
  // here. The search goes by the `animation` field, so the rows may stand in any order. Only the
  // sequels `wait` and `blink` carry a range, as `next_2` does with {400, 500}; the other rows
  // leave it at {0, 0}.
  return *std::ranges::find(poses, animation, &pose::animation);
}

}  // namespace zumbelo
