#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/device/files.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
struct http_response;
class image;
class lib_ads_data;
class parental_gate;

/// A banner for another of the maker's games, chosen by the maker's server once a day.
class house_banner {
 public:
  house_banner(context& game, lib_ads_data& data, parental_gate& gate);

  /// Appears once its data and its picture are there.
  void show(bool at_bottom);
  /// Also ends any request, so that no banner appears late.
  void hide();

 private:
  struct banner_data {
    std::string name;
    std::string url;
  };

  std::optional<banner_data> read(const nlohmann::json& record) const;
  std::string picture_name(std::string_view name, std::string_view suffix) const;
  std::string server_url(std::string_view path) const;
  bool is_due() const;
  void request_data();
  void on_data(const http_response& response);
  void draw();
  void place(const std::string& path, directory where);
  void open_store_page();

  context& game_;
  lib_ads_data& data_;
  parental_gate& gate_;
  std::optional<banner_data> banner_;
  bool at_bottom_ = false;
  bool download_tried_ = false;
  ref<image> picture_;
  scope tasks_;
};

}  // namespace zumbelo
