#pragma once

#include "content/screens/level/hud.h"

namespace content {

/// The end of a level that pays on the spot and has no awards.
struct ResultSheet {
    Node root;  ///< Hidden.
    Widget<ui::Label> title;
    Widget<ui::Stack> prize;  ///< An empty row.
};

/// It leads to another try, or to the garage.
ResultSheet AddResultSheet(const Hud& hud, std::string name, Words title = {});

}  // namespace content
