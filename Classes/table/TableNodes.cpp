/*
 * Looks the parts up by name into a local object and copies it over this one only when all are
 * there, so a failed search leaves the earlier pointers as they were.
 */
#include "table/TableNodes.h"

#include <initializer_list>

#include "engine/ui/ImageView.h"
#include "table/NamedChild.h"

bool TableNodes::find(const engine::Node* root) {
    TableNodes found;
    found._woodenPart = namedChild(root, "wooden_part");
    // Nested parts are searched under their own parent; if that is null, namedChild gives null and
    // the check below catches both.
    found._betNode = namedChild(found._woodenPart, "betNode");
    found._startGame = namedChild(root, "start_game_node");
    found._x10Button = namedChild(found._startGame, "btn_x10");
    found._usingX10 = namedChild(root, "usingx10");
    found._inGame = namedChild(root, "in_game_node");
    found._results = namedChild(root, "result_node");
    found._cardsAwayPoint = namedChild(root, "des_point_move_card");
    found._split = namedChild(root, "split_node");
    found._myCards = namedChild(root, "my_card_node");
    found._hostCards = namedChild(root, "host_card_node");
    // A node with this name but of another type comes back null and so counts as missing.
    found._shoeBottom = namedChild<engine::ui::ImageView>(root, "sabot_bot_node");
    found._shoeTop = namedChild<engine::ui::ImageView>(root, "sabot_top_node");
    found._shoeCard = namedChild<engine::ui::ImageView>(root, "card_node");
    // A part added to the lookups must be listed here too, or its absence goes unnoticed.
    const std::initializer_list<const engine::Node*> parts{
        found._woodenPart, found._betNode,  found._split,    found._myCards,       found._hostCards,
        found._shoeBottom, found._shoeTop,  found._shoeCard, found._inGame,        found._startGame,
        found._x10Button,  found._usingX10, found._results,  found._cardsAwayPoint};
    for (const engine::Node* part : parts) {
        if (!part) return false;
    }
    *this = found;
    return true;
}
