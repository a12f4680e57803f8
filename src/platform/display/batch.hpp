#pragma once

#include <vector>

#include "platform/display/shape.hpp"

namespace zumbelo {

/// Pieces that never move within their object. They look like as many objects, but the frame walks
/// one object rather than all of them.
template <class Piece>
class batch : public shape {
 public:
  using shape::shape;

  std::size_t size() const { return pieces_.size(); }
  std::optional<bounds> local_bounds() const override { return box_; }

 protected:
  /// `reach` is what the piece covers in the object's coordinates.
  void add_piece(Piece piece, const bounds& reach) {
    pieces_.push_back(std::move(piece));
    box_ = box_ ? box_->joined(reach) : reach;
  }
  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  std::vector<Piece> pieces_;
  std::optional<bounds> box_;
};

}  // namespace zumbelo
