#pragma once

#include "platform/random_source.hpp"

namespace zumbelo {

/// A sum of two digits that needs no carry: easy for a parent, too hard for a small child.
struct gate_challenge {
  int first;
  int second;

  int sum() const { return first + second; }

  static gate_challenge draw(random_source& random) {
    int sum = 0;
    while (sum % 10 < 2) sum = random.between(15, 99);
    const int tens = random.between(1, sum / 10);
    const int first = 10 * tens + random.between(1, sum % 10 - 1);
    return {first, sum - first};
  }
};

}  // namespace zumbelo
