/*
 * Builds configuration text from bare price lists, so that a test can set up a catalogue by its
 * prices alone.
 */
#pragma once

#include <string>
#include <vector>

#include "ModelTest.h"

// The text of a configuration with one level per level price and one accelerator per price.
inline std::string catalogueConfig(const std::vector<int>& levelPrices,
                                   const std::vector<int>& acceleratorPrices) {
    std::string levels, accelerators;
    // The index serves as the ordinal: prices {10, 20} give ordinals 0 and 1.
    for (size_t i = 0; i < levelPrices.size(); ++i)
        levels += "<dict><key>ordinal</key><integer>" + std::to_string(i) +
                  "</integer><key>price</key><integer>" + std::to_string(levelPrices[i]) +
                  "</integer></dict>";
    for (int price : acceleratorPrices)
        accelerators += "<dict><key>price</key><integer>" + std::to_string(price) +
                        "</integer><key>name</key><string>a</string></dict>";
    // Both keys are written even for empty lists, which then hold empty arrays.
    return ModelTest::plist("<key>levels</key><array>" + levels + "</array><key>accelerators</key><array>" +
                            accelerators + "</array>");
}
