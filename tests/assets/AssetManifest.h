#pragma once

#include <istream>
#include <string>
#include <vector>

namespace assettest
{
// One item of an entry as the generator's table describes it.
struct ManifestItem
{
    std::string kind;   // tex, surf, arr, font, wav or mid
    std::string name;
    // What the count says, by kind.
    int width = 0, height = 0, originX = 0, originY = 0;   // tex, surf
    int images = 0;                                        // arr, font
    int firstChar = 0, lastChar = 0;                       // font
    int bytes = 0;                                         // wav, mid

    // As the manifest writes it: "800x600@0,0", "2", "48-90", "44144".
    std::string Count() const;
    // "item 3 'title picture' (tex 258x150@0,0)"
    std::string Describe(int index) const;
};

struct ManifestEntry
{
    int number = -1;
    std::string name;
    std::vector<ManifestItem> items;

    // "entry 3 'main menu'"
    std::string Describe() const;
};

// The manifest's entries in file order; false with *error naming the line
// when a line cannot be read.
bool ReadManifest(std::istream& in, std::vector<ManifestEntry>* entries, std::string* error);
} // namespace assettest
