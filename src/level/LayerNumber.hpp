// Drawing layers of stage objects; the member names count from the back, higher values are drawn further back.
#pragma once

namespace MirvoEditor {

enum class LayerNumber : int {
    レイヤー１０ = 0,  // frontmost
    レイヤー９ = 1,
    レイヤー８ = 2,
    レイヤー７ = 3,
    レイヤー６ = 4,
    レイヤー５ = 5,
    レイヤー４ = 6,
    レイヤー３ = 7,
    レイヤー２ = 8,
    レイヤー１ = 9,  // backmost
};

}  // namespace MirvoEditor
