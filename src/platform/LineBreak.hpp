// Breaking text into lines that fit a width: after spaces, and between any two characters of Chinese or
// Japanese, but never so that a line starts with closing punctuation or a small kana, or ends with an
// opening bracket, nor so that a paragraph of Chinese or Japanese ends in a line of one or two characters.
// A word wider than the whole width is cut where it must be.
#pragma once
#include <functional>
#include <string>
#include <string_view>

// The pixel width of a piece of text as it would be drawn.
using TextMeasure = std::function<int(std::string_view)>;

// The text with its lines separated by line feeds (the text's own line feeds kept, spaces at the breaks
// dropped), each line no wider than `width` where a break allows it.
std::string BreakLines(std::string_view text, int width, const TextMeasure& measure);
