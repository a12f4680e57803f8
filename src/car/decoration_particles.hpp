#pragma once

#include "platform/particles/particle_system.hpp"

namespace zumbelo {

/// The kinds of particles, numbered like their pictures.
inline constexpr int crown_sparkles = 2;
inline constexpr int soap_bubbles = 8;
inline constexpr int unicorn_stars = 9;

/// Starts an endless emitter "decoration_K_E_N" of the type "decoration_K_P". The first emitter of
/// a kind in a scene makes the type, and so decides where all its particles are drawn.
ref<emitter> start_decoration_emitter(particle_system& particles, int kind,
                                      const std::weak_ptr<group>& drawn_in);

/// The name of the type that such an emitter gives off.
std::string particle_type_of(const emitter& source);

}  // namespace zumbelo
