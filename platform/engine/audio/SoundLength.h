#pragma once

#include <cstddef>

namespace engine {

// Seconds of sound that a file's header gives: WAV from its byte rate and data size, MP3 from
// the bit rate of its first frame (constant bit rate assumed). 0 when the header says nothing.
float soundLengthFromHeader(const unsigned char* data, size_t size);

}  // namespace engine
