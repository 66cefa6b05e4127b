// The PARAM's text shows the per-item data of its stored geometry, which snapshots and the copy walk compare.
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using StoredTextEdit = std::function<void(HOST_GeomItem&)>;

// Stores a baseline item on an operation, then checks that changing one datum at a time changes
// the operation's text. Each case starts from a fresh baseline item, so a difference can come only
// from its own edit. The text taken before any store serves as the second reference, to which the
// operation must return once its geometry is emptied.
HOST_GeomItem StoredTextItem(tag_t entity, tag_t other)
{
    HOST_GeomItem item;
    item.entity = entity;
    item.tolerance = 0.01;
    item.holeStatus = 1;
    item.materialSide = 1;
    item.hasItemData = true;
    item.itemData = {{entity, 1, {}}, {other, 2, {{other, NULL_TAG, 1}}}};
    return item;
}

// Each datum an item keeps changes the text; the same items stored again (new item tags) do not.
TEST(StoredGeometryText, EachItemsDataShowsInTheParamText)
{
    // An edit has to move its field away from the baseline value or the text would stay equal: the
    // tolerance goes from 0.01 to 0.02, and the side of itemData[1] from 2 to 1. Edits of
    // itemData[1] and its first hole rely on the baseline having that second entry with one hole.
    const struct {
        const char* what;
        StoredTextEdit edit;
    } cases[] = {
        {"hole status", [](HOST_GeomItem& i) { i.holeStatus = 0; }},
        {"material side", [](HOST_GeomItem& i) { i.materialSide = 2; }},
        {"tolerance", [](HOST_GeomItem& i) { i.tolerance = 0.02; }},
        {"an entity's side", [](HOST_GeomItem& i) { i.itemData[1].materialSide = 1; }},
        {"a loop ignored", [](HOST_GeomItem& i) { i.itemData[1].holes[0].ignored = 0; }},
        {"item data gone", [](HOST_GeomItem& i) { i.itemData.pop_back(); }},
        {"holes of its own", [](HOST_GeomItem& i) { i.hasHoles = true; }},
        {"classes", [](HOST_GeomItem& i) { i.itemClass = 3; }},
    };
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    const tag_t a = HOST_create_point(0, 0, 0), b = HOST_create_point(1, 0, 0);
    const std::string none = HOST_param_text(o);
    EXPECT_EQ(none.find(" geometry "), std::string::npos) << none;
    HOST_store_geometry(o, 3000, {StoredTextItem(a, b)});
    const std::string stored = HOST_param_text(o);
    EXPECT_NE(stored.find(" geometry 3000=[(" + std::to_string(a)), std::string::npos) << stored;
    // A store replaces what was kept under 3000. If it added to it, this second store would show
    // two items and the text would differ.
    HOST_store_geometry(o, 3000, {StoredTextItem(a, b)});
    EXPECT_EQ(HOST_param_text(o), stored) << "the item tags are not shown";
    for (const auto& c : cases) {
        HOST_GeomItem item = StoredTextItem(a, b);
        c.edit(item);
        HOST_store_geometry(o, 3000, {item});
        EXPECT_NE(HOST_param_text(o), stored) << c.what;
    }
    // Machining attributes written for an item show as well.
    const std::vector<tag_t> items = HOST_store_geometry(o, 3000, {StoredTextItem(a, b)});
    // The loop left its last edited item stored, so the baseline was stored again just above. That
    // makes the tolerances the only difference from the stored text, and it supplies the current
    // item tag to write them to.
    const double tolerances[2] = {0.1, 0.2};
    MGAP_write_tolerances(items[0], tolerances);
    EXPECT_NE(HOST_param_text(o), stored);
    // An empty list removes the whole geometry entry, the tolerances written on the item included,
    // so the text equals the one from before any store.
    HOST_store_geometry(o, 3000, {});
    EXPECT_EQ(HOST_param_text(o), none);
}

} // namespace
