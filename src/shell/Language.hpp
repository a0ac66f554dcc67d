// One row of the three-column language table ("Datas/Language"): an id and its Chinese and English texts.
#pragma once
#include <string>
#include <string_view>

struct Language {
    std::string ID;
    std::string CN;
    std::string EN;

    // Splits the line at every comma and takes the first three fields; missing fields stay empty.
    void ReadData(std::string_view line);
};
