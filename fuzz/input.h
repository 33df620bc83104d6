// Turns fuzzer bytes into a position that play could hold: at most 12 pieces a side,
// the five piece codes, no man on its own crowning row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game.h"

namespace fuzzinput {

struct Position {
    game::TBoard board{};
    std::int32_t side = 1;
    std::int32_t depth = 0;
};

// Consumes bytes from the front; past the end every byte reads as 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint32_t Word();
    bool AtEnd() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One header byte (side, depth 0..2), then one byte per square 1..32.
Position ReadPosition(Reader& in);

// Prints what failed and the position, then aborts so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what, const game::TBoard& board, std::int32_t side);

inline void Check(bool ok, const std::string& what, const game::TBoard& board, std::int32_t side) {
    if (!ok) Fail(what, board, side);
}

}  // namespace fuzzinput
