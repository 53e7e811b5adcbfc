#pragma once
// A contact sheet of one stage: every picture in its colours, with its place, name, size
// and effort, so that a person can check at a glance that each one reads as what it is
// called. An SVG; the build can render it with rsvg-convert.

#include <string>
#include <vector>

#include "art_tables.h"
#include "campaign.h"
#include "picture.h"

namespace levels {

struct SheetEntry {
    Picture picture;
    LevelInfo info;
};

std::string contactSheet(const std::string& title, const std::vector<SheetEntry>& entries,
                         const ArtTables& art);

}  // namespace levels
