// Built with ThreadSanitizer alone: a shared instance first used from several threads at once must be
// handed over whole, which only a race detector can tell on hardware that orders stores strongly.
#include <cstdio>

#include "support/ContendedFirstUse.h"

int main() {
    const std::string fault = firstUseFromManyThreads(8, 50);
    if (!fault.empty()) std::fprintf(stderr, "first use from many threads: %s\n", fault.c_str());
    return fault.empty() ? 0 : 1;
}
