// An object of the library that goes (destroyed, with its owner or a cancelled dialog) is named by no other live
// object afterwards: references, owned or not, arrays of them and tag attributes that named it name nothing, and
// an undo of the destroy gives both back.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_SingleMemberData.hpp"
#include "geometry/CamBuilder_GeometryOptions.hpp"
#include "kelmora/update.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <functional>
#include <string_view>
#include <vector>

namespace VORN::CamBuilder {

extern int NamingProbeClassId;

// A builder that names an object in each kind of attribute a holder may use.
class NamingProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(NamingProbe);

public:
    void NameEverywhere(OM::Object* o)
    {
        OM::SetReferencedObject(this, m_oneAttId, o);
        OM::SetReferencedObject(this, m_ownedAttId, o);
        // An array keeps its other elements and their places.
        merrow::glue::SetElement(this, m_manyAttId, 0, this);
        merrow::glue::SetElement(this, m_manyAttId, 1, o);
        merrow::glue::Store(this, m_tag, o->GetObjectTag());
        merrow::glue::SetTagElement(this, m_tagsAttId, 0, o->GetObjectTag());
        merrow::glue::SetTagElement(this, m_tagsAttId, 1, GetObjectTag());
    }
    // Each attribute's tags but null ones, as "name=tag,tag", and the arrays' lengths.
    std::string Named() const
    {
        std::string text;
        for (const HOST_Attribute& a : HOST_attributes(this)) {
            if (a.name != "m_one" && a.name != "m_owned" && a.name != "m_many" && a.name != "m_tag" && a.name != "m_tags")
                continue;
            text += " " + a.name + "=";
            for (tag_t t : a.tags)
                text += (t == GetObjectTag() ? std::string("self") : t ? std::to_string(t) : std::string("0")) + ",";
        }
        return text + " lengths " + std::to_string(OM_ask_array_length(this, m_manyAttId)) + "," +
               std::to_string(OM_ask_array_length(this, m_tagsAttId));
    }
    // Lets go of what it owns without destroying it (it is another's).
    void Disown() { OM::SetReferencedObject(this, m_ownedAttId, static_cast<OM::Object*>(nullptr)); }

protected:
    NamingProbe(int a, void* b) : CamCiBaseBuilder(a, b) {}
    void InitCreate(PARAM* param) { CamCiBaseBuilder::InitCreate(param); }

private:
#define NamingProbe_ATTRIBUTES(A)                                                                                    \
    A(OM::Ref<OM::Object>, one)                                                                                      \
    A(merrow::glue::OwnedRef<OM::Object>, owned)                                                                     \
    A(OM::RefVla<OM::Object>, many)                                                                                  \
    A(tag_t, tag)                                                                                                    \
    A(OM::Vla<tag_t>, tags)
    MERROW_ATTRIBUTES(NamingProbe_ATTRIBUTES);
};

class NamingProbeFactory {
public:
    static NamingProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(NamingProbe);
MERROW_FACTORY(NamingProbe, (PARAM* param), (param));
MERROW_CLASS_SCHEMA(NamingProbe, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

bool GoneAlive(tag_t t) { return t != NULL_TAG && TAG_ask_pointer_of_tag(t) != nullptr; }

// The tags one attribute of the object holds.
std::vector<tag_t> GoneNames(const VORN::OM::Object* o, std::string_view attribute)
{
    for (const HOST_Attribute& a : HOST_attributes(o))
        if (a.name == attribute)
            return a.tags;
    return {};
}

bool GoneIsFeed(const VORN::OM::Object* o) { return VORN::OM::IsSubClass(o->GetClassId(), CB::InheritableFeedBuilderClassId); }

// How the named object goes, and what it is: a builder destroyed itself, a sub-builder going with its owner's
// cancelled dialog, an object of the library that is no builder.
struct GoneCase {
    const char* name;
    // Makes the object to name, and what the user destroys to make it go.
    std::function<std::pair<VORN::OM::Object*, VORN::OM::Object*>(OPR*)> make;
};

const std::vector<GoneCase> kGoneCases = {
    {"a builder destroyed",
     [](OPR* o) -> std::pair<VORN::OM::Object*, VORN::OM::Object*> {
         auto* b = CB::InheritableFeedBuilderFactory::Create(o, 17);
         return {b, b};
     }},
    {"a sub-builder going with its owner",
     [](OPR* o) -> std::pair<VORN::OM::Object*, VORN::OM::Object*> {
         auto* feeds = CB::FeedsBuilderFactory::Create(o);
         return {feeds->GetFeedCutBuilder(), feeds};
     }},
    {"an object of the library that is no builder",
     [](OPR* o) -> std::pair<VORN::OM::Object*, VORN::OM::Object*> {
         auto* options = CB::GeometryOptionsFactory::Create(static_cast<CB::ui_geom_type>(1), o);
         return {options, options};
     }},
};

TEST(GoneObjects, NoAttributeGoesOnNamingAnObjectThatWent)
{
    for (const GoneCase& c : kGoneCases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        mtest::Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        auto [named, destroyed] = c.make(o);
        const tag_t gone = named->GetObjectTag();
        CB::NamingProbe* probe = CB::NamingProbeFactory::Create(o);
        probe->NameEverywhere(named);
        // The library's own holders of a builder's object: another feed's cut builder, a member's entity.
        CB::InheritableExtendFeed* feed = CB::InheritableExtendFeedFactory::Create(o, 10);
        if (GoneIsFeed(named))
            feed->SetCutBuilder(static_cast<CB::InheritableFeedBuilder*>(named));
        CB::SingleMemberData* member = CB::SingleMemberDataFactory::Create(gone);
        const std::string before = probe->Named();
        const std::string g = std::to_string(gone);
        ASSERT_EQ(before, " m_one=" + g + ", m_owned=" + g + ", m_many=self," + g + ", m_tag=" + g + ", m_tags=" + g +
                              ",self, lengths 2,2");

        const UNDO_PYX_mark_t mark = f.mark();
        destroyed->AsMethodicObject()->cascade_destroy();
        UPDATE_do_update();
        ASSERT_FALSE(GoneAlive(gone));
        EXPECT_EQ(probe->Named(), " m_one= m_owned= m_many=self, m_tag= m_tags=self, lengths 2,2");
        EXPECT_EQ(GoneNames(feed, "m_cutBuilder"), std::vector<tag_t>{});
        EXPECT_EQ(member->GetAssociatedEntity(), NULL_TAG);

        // The destroy undone: the object and every name of it are back.
        f.undo_to(mark);
        ASSERT_TRUE(GoneAlive(gone));
        EXPECT_EQ(probe->Named(), before);
        EXPECT_EQ(member->GetAssociatedEntity(), gone);
        if (GoneIsFeed(named)) {
            EXPECT_EQ(GoneNames(feed, "m_cutBuilder"), std::vector<tag_t>{gone});
        }

        probe->Disown();
        for (VORN::OM::Object* b : {static_cast<VORN::OM::Object*>(probe), static_cast<VORN::OM::Object*>(feed),
                                    static_cast<VORN::OM::Object*>(member), destroyed})
            b->AsMethodicObject()->cascade_destroy();
        UPDATE_do_update();
    }
}

} // namespace
