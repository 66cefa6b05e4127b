/*
 * Loads the splitter blades of a PARAM into a list of Splitter builders and stores up to five of
 * them back as pairs of wall and blend geometry types. Creation makes the list and fills it from
 * the PARAM. A commit runs the base commit, works out what each type should hold, then deletes and
 * rewrites only the types that differ. A splitter's place among those stored, not the type it was
 * read from, picks its pair of types.
 */
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeFaces.hpp"
#include "contouring/CamBuilder_Splitter.hpp"
#include "corvane/geomstore.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/list.hpp"
#include "ulmark/interfaces.hpp"

namespace VORN::CamBuilder {

namespace MultiBladeSplittersGeometryLocal {
constexpr int kFirstWall = 7119;
constexpr int kFirstBlend = 7124;
// Splitter k uses types 7119 + k and 7124 + k. With five splitters the wall types end at 7123,
// right below the first blend type, so a larger count would make the two ranges overlap.
constexpr int kMaxSplitters = 5;

IObjectList* ObjectList()
{
    auto* lists = static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
    if (!lists)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "No ObjectList interface.");
    return lists;
}
} // namespace MultiBladeSplittersGeometryLocal
namespace Mbsg = MultiBladeSplittersGeometryLocal;
namespace Mbf = MultiBladeFaces;

void MultiBladeSplittersGeometry::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeSplittersGeometry class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // A list already held is left alone: reading again would append the stored splitters a second
    // time.
    if (GetSplitterList())
        return;
    UICOMPJA_list* list = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
    // The reference is set before the read, because ReadFromDatabase finds the list through
    // GetSplitterList and returns silently without one.
    OM::SetReferencedObject(this, m_splitterListAttId, list);
    Mbsg::ObjectList()->SetUp(list->GetObjectTag());
    ReadFromDatabase();
}

char* MultiBladeSplittersGeometry::ask_journal_class_name()
{
    return SM_string_copy("CAM.MultiBladeSplittersGeometry");
}

int MultiBladeSplittersGeometry::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

UICOMPJA_list* MultiBladeSplittersGeometry::GetSplitterList() const { return m_splitterList.get(); }

int MultiBladeSplittersGeometry::GetSplitterCount() const
{
    UICOMPJA_list* list = GetSplitterList();
    return list ? list->count() : 0;
}

void MultiBladeSplittersGeometry::ReadFromDatabase()
{
    PARAM* param = GetParamObject();
    UICOMPJA_list* list = GetSplitterList();
    if (!param || !list)
        return;
    Mbf::Pool pool = Mbf::NewPool("Splitter Pool");
    // Gaps are not kept in the list: walls stored under 7119 and 7121 alone give two splitters,
    // and the next commit stores the second one under 7120.
    for (int i = 0; i < Mbsg::kMaxSplitters; ++i) {
        std::vector<tag_t> walls = Mbf::Read(param, Mbsg::kFirstWall + i, pool.get());
        std::vector<tag_t> blends = Mbf::Read(param, Mbsg::kFirstBlend + i, pool.get());
        // Blend faces without walls make no splitter.
        if (!walls.empty())
            list->append(SplitterFactory::Create(this, walls.data(), static_cast<int>(walls.size()), blends.data(),
                                                 static_cast<int>(blends.size())));
    }
}

void MultiBladeSplittersGeometry::WriteToDatabase(int type, CMEM_pool_s* pool, int count, const tag_t* faces)
{
    Mbf::Write(GetParamObject(), type, pool, count, faces);
}

void MultiBladeSplittersGeometry::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    UICOMPJA_list* list = GetSplitterList();
    PARAM* param = GetParamObject();
    if (!list || !param)
        return;
    IObjectList* lists = Mbsg::ObjectList();
    const tag_t listTag = list->GetObjectTag();
    const int count = lists->GetCount(listTag);
    // The first wall type decides for all ten types. When it does not apply or is inherited,
    // nothing is written and new-created splitters stay in the list.
    if (AskParamStatus(Mbsg::kFirstWall) == PARAM_STATUS_NOT_APPLICABLE ||
        NCGEOM_is_inherited_geom_type(param, Mbsg::kFirstWall))
        return;
    // Removing a new-created splitter moves the members behind it: walk the members as they were.
    std::vector<tag_t> members(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        members[static_cast<std::size_t>(i)] = lists->GetObject(listTag, i);
    // Calls write(k, splitter) for each splitter stored, renumbered from the first types up; new-created ones to
    // newCreated.
    auto walk = [&](auto newCreated, auto write) {
        // Only stored splitters advance k: for members A, new-created, B, splitter A gets types
        // 7119 and 7124 and B gets 7120 and 7125. A splitter without wall faces takes no number
        // but stays in the list.
        int k = 0;
        for (tag_t member : members) {
            if (k >= Mbsg::kMaxSplitters)
                break;
            OM::Object* object = TAG_ask_pointer_of_tag(member);
            if (!object || !OM::IsSubClass(object->GetClassId(), SplitterClassId))
                continue;
            auto* splitter = static_cast<Splitter*>(object);
            if (splitter->IsNewCreated())
                newCreated(member);
            else if (splitter->GetWallFaces().size() > 0)
                write(k++, splitter);
        }
    };
    // What each type is to store, wall and blend faces of a splitter by turns; none for the types past them.
    std::vector<std::vector<tag_t>> faces(2 * Mbsg::kMaxSplitters);
    // Even indexes are walls and odd ones blends: index 5 gives k = 2 and type 7126.
    auto typeAt = [](std::size_t i) {
        const int k = static_cast<int>(i / 2);
        return i % 2 == 0 ? Mbsg::kFirstWall + k : Mbsg::kFirstBlend + k;
    };
    // The first pass only collects. It must number the splitters exactly as the writing pass below
    // does, which holds because both go through walk over the same members.
    walk([](tag_t) {},
         [&](int k, const Splitter* splitter) {
             faces[2 * static_cast<std::size_t>(k)] = Mbf::Copy(splitter->GetWallFaces());
             faces[2 * static_cast<std::size_t>(k) + 1] = Mbf::Copy(splitter->GetBlendFaces());
         });
    // A type that already stores what it would be written with keeps its items, and with them their tags, which
    // other stores may name: a commit without an edit changes nothing.
    Mbf::Pool pool = count > 0 ? Mbf::NewPool("Splitter Write Pool") : nullptr;
    // Decided for every type before the first delete, while the stored faces can still be
    // compared. An empty set counts only if the type still stores something: going from three
    // splitters to two clears 7121, and 7126 if it held blends.
    std::vector<bool> rewrite(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const int n = static_cast<int>(faces[i].size());
        rewrite[i] = n > 0 ? !Mbf::StoredAs(param, typeAt(i), pool.get(), n, faces[i].data())
                           : NCGEOM_has_geom_of_type(param, typeAt(i));
    }
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (rewrite[i])
            NCGEOM_delete_geom_of_type(param, typeAt(i));
    walk([&](tag_t member) { lists->RemoveObject(listTag, member); },
         [&](int k, const Splitter*) {
             for (std::size_t i : {2 * static_cast<std::size_t>(k), 2 * static_cast<std::size_t>(k) + 1})
                 if (rewrite[i] && !faces[i].empty())
                     WriteToDatabase(typeAt(i), pool.get(), static_cast<int>(faces[i].size()), faces[i].data());
         });
}

} // namespace VORN::CamBuilder
