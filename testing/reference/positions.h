// The fixed positions that the benchmarks search and the search's signature test pins: the
// start and a spread of middle games and endings, kings on both sides among them. Boards in
// the notation of testing/oracle/notation.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace reference {

struct FixedPosition {
    std::string_view name;
    std::string_view board;
    std::int32_t side;
};

inline constexpr std::array kFixedPositions{
    FixedPosition{"start", "wwww wwww wwww .... .... bbbb bbbb bbbb", 1},
    FixedPosition{"opening", "wwww .www www. w.w. .b.b .bbb bbb. bbbb", 1},
    FixedPosition{"early", "wwww wwww ww.. .w.. b... bbbw .bbb bbbb", 1},
    FixedPosition{"middle-a", "ww.w ..ww wwww .wwb b... .b.b b.bb bbbb", 1},
    FixedPosition{"middle-b", ".www ..ww ww.. ..b. w.b. ...w .bbb bbbb", -1},
    FixedPosition{"middle-c", "..ww ...w bww. .... ...b .b.w ...b .bbb", -1},
    FixedPosition{"black-king", "wwBw .w.w ww.. ...w .... .wbb wbbb b.bb", 1},
    FixedPosition{"white-kings", ".w.w w... w... .... ..b. W..w .... W.bb", -1},
    FixedPosition{"men-ending", "...w ..ww .... ..wb w... ..bb w... .b.b", 1},
    FixedPosition{"kings-both", ".... .Bbb .... .... .... b... .... W..b", -1},
    FixedPosition{"lone-king", "..BB .... .... .W.. .... .... .... ...b", -1},
};

}  // namespace reference
