/*
 * Looks a header up by its lower-cased name, the form the map's keys have.
 */
#include "platform/net/http_response.hpp"

#include "platform/ascii.hpp"

namespace zumbelo {

std::string http_response::header(std::string_view name) const {
  const auto found = headers.find(to_lower(name));
  return found == headers.end() ? std::string() : found->second;
}

}  // namespace zumbelo
