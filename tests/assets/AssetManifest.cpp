/*
 * Turns the generator's manifest text into entries and words them again for test messages.
 * ReadManifest takes the stream line by line; a line is split at its tabs into number, name and
 * items, and an item's count is read by the pattern that belongs to its kind. The first unreadable
 * line ends the reading, and the error text gains its line number on the way out. Count writes the
 * numbers back in the form the parser accepts, so two items can be compared as text.
 */
#include "AssetManifest.h"

#include <cstdio>

namespace assettest
{
namespace
{
// The whole of text read as the pattern, with nothing left over.
template <class... Ints>
bool ScanAll(const std::string& text, const char* pattern, Ints*... values)
{
    // It stays -1 when the scan stops before %n, so a partial match fails. For "%d" the text "12x"
    // gives 2 used characters against a size of 3 and is refused. sscanf does not count %n in its
    // result, so the wanted number is that of the values.
    int used = -1;
    const std::string full = std::string(pattern) + "%n";
    const int want = static_cast<int>(sizeof...(values));
    return std::sscanf(text.c_str(), full.c_str(), values..., &used) == want &&
           used == static_cast<int>(text.size());
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    // Empty fields are kept and the result has at least one field. A blank line therefore gives
    // one empty field, which ParseManifestLine refuses.
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;)
    {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// The item field of a line ("arr 2 About button"); false when it cannot be read.
bool ParseManifestItem(const std::string& field, ManifestItem* item)
{
    const size_t a = field.find(' ');
    // Only the first two spaces separate, so a name may hold more: "arr 2 About button" has them
    // at 3 and 5, giving "arr", "2" and "About button". A missing first space makes b npos too, so
    // one test covers both.
    const size_t b = a == std::string::npos ? a : field.find(' ', a + 1);
    if (b == std::string::npos || b + 1 >= field.size())
        return false;
    *item = ManifestItem();
    item->kind = field.substr(0, a);
    item->name = field.substr(b + 1);
    const std::string& k = item->kind;
    const std::string c = field.substr(a + 1, b - a - 1);
    if (k == "tex" || k == "surf")
        return ScanAll(c, "%dx%d@%d,%d", &item->width, &item->height, &item->originX, &item->originY) &&
               item->width > 0 && item->height > 0;
    if (k == "arr")
        return ScanAll(c, "%d", &item->images) && item->images >= 0;
    if (k == "font")
    {
        if (!ScanAll(c, "%d-%d", &item->firstChar, &item->lastChar))
            return false;
        item->images = item->lastChar - item->firstChar + 1;
        // A reversed range such as 90-48 gives -41 images and fails here. The lower limit of 1
        // also keeps CheckFont's probe below the range from going negative.
        return item->firstChar > 0 && item->lastChar < 256 && item->images > 0;
    }
    if (k == "wav" || k == "mid")
        return ScanAll(c, "%d", &item->bytes) && item->bytes > 0;
    return false;
}

// One manifest line; false with *error when it cannot be read.
bool ParseManifestLine(const std::string& line, ManifestEntry* entry, std::string* error)
{
    const std::vector<std::string> fields = SplitTabs(line);
    *entry = ManifestEntry();
    if (fields.size() < 3 || !ScanAll(fields[0], "%d", &entry->number))
    {
        *error = "not 'number, name, items': " + line;
        return false;
    }
    entry->name = fields[1];
    // Number and name are already set, so the error text can describe the entry.
    for (size_t i = 2; i < fields.size(); ++i)
    {
        ManifestItem item;
        if (!ParseManifestItem(fields[i], &item))
        {
            *error = "unreadable item '" + fields[i] + "' of " + entry->Describe();
            return false;
        }
        entry->items.push_back(item);
    }
    return true;
}
} // namespace

std::string ManifestItem::Count() const
{
    // The longest text is four ints of 11 characters with three separators, 47 characters and the
    // terminator.
    char text[64];
    if (kind == "tex" || kind == "surf")
        std::snprintf(text, sizeof text, "%dx%d@%d,%d", width, height, originX, originY);
    else if (kind == "font")
        std::snprintf(text, sizeof text, "%d-%d", firstChar, lastChar);
    else
        std::snprintf(text, sizeof text, "%d", kind == "arr" ? images : bytes);
    return text;
}

std::string ManifestItem::Describe(int index) const
{
    return "item " + std::to_string(index) + " '" + name + "' (" + kind + " " + Count() + ")";
}

std::string ManifestEntry::Describe() const
{
    return "entry " + std::to_string(number) + " '" + name + "'";
}

bool ReadManifest(std::istream& in, std::vector<ManifestEntry>* entries, std::string* error)
{
    // After a failure the entries read before the bad line remain in the vector.
    entries->clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        // A carriage return left by a CRLF line end would otherwise become part of the last item's
        // name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ManifestEntry entry;
        if (!ParseManifestLine(line, &entry, error))
        {
            *error = "line " + std::to_string(number) + ": " + *error;
            return false;
        }
        entries->push_back(entry);
    }
    return true;
}
} // namespace assettest
