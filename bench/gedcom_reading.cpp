// SPDX-License-Identifier: GPL-3.0-or-later
// How long reading a GEDCOM file takes and how much room it needs: the file
// read into memory, then into persons and families, and the family tree
// placed around one person. Prints the seconds of each step and the peak
// resident memory against the file's size.
// Usage: harzel-gedcom-reading FILE [XREF]   (bench/generate-gedcom.py makes a FILE)
#include "harzel/FamilyAround.h"
#include "harzel/GedcomReader.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [XREF]\n", argv[0]);
        return 64;
    }
    auto start = std::chrono::steady_clock::now();
    std::string bytes;
    {
        std::ifstream file(argv[1], std::ios::binary);
        file.seekg(0, std::ios::end);
        bytes.resize(static_cast<std::size_t>(file.tellg()));
        file.seekg(0);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const double loaded = secondsSince(start);
    start = std::chrono::steady_clock::now();
    const auto gedcom = harzel::genealogy::readGedcom(bytes);
    const double read = secondsSince(start);
    if (gedcom.refused()) {
        std::fprintf(stderr, "%s\n", gedcom.fault().message.c_str());
        return 1;
    }
    const long afterReading = peakKilobytes();
    double placed = 0;
    if (argc > 2) {
        start = std::chrono::steady_clock::now();
        const auto family = harzel::genealogy::familyAround(*gedcom, argv[2]);
        placed = secondsSince(start);
        if (family.refused()) {
            std::fprintf(stderr, "%s\n", family.fault().message.c_str());
        }
    }
    const double megabytes = static_cast<double>(bytes.size()) / 1e6;
    std::printf("file %.1f MB, %zu persons, %zu families, %zu warnings\n", megabytes,
                gedcom->persons.size(), gedcom->families.size(), gedcom->warnings.size());
    std::printf("loaded %.2f s, read %.2f s, placed %.2f s\n", loaded, read, placed);
    std::printf("peak after reading %.1f MB (%.2f x the file), at the end %.1f MB (%.2f x)\n",
                static_cast<double>(afterReading) / 1e3,
                static_cast<double>(afterReading) / 1e3 / megabytes,
                static_cast<double>(peakKilobytes()) / 1e3,
                static_cast<double>(peakKilobytes()) / 1e3 / megabytes);
    return 0;
}
