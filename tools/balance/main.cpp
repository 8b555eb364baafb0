/*
 * Builds the balance document twice from the same tables, once per language, and writes each to
 * its own file; it returns 2 for wrong usage and 1 for a failed build.
 */
#include <cstdio>

#include "balance/document.h"

int main(int argc, char** argv) {
    using namespace corvallen;
    if (argc != 5) {
        fmt::print(stderr, "usage: corvallen-balance TABLE_FOLDER TEXTS.csv KOREAN.json ENGLISH.json\n");
        return 2;
    }
    try {
        content::WriteFile(argv[3], balance::BuildDocument(argv[1], argv[2], balance::Language::Korean));
        content::WriteFile(argv[4], balance::BuildDocument(argv[1], argv[2], balance::Language::English));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
