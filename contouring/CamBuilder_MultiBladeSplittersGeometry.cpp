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
    if (GetSplitterList())
        return;
    UICOMPJA_list* list = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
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
    if (AskParamStatus(Mbsg::kFirstWall) == PARAM_STATUS_NOT_APPLICABLE ||
        NCGEOM_is_inherited_geom_type(param, Mbsg::kFirstWall))
        return;
    for (int i = 0; i < Mbsg::kMaxSplitters; ++i) {
        NCGEOM_delete_geom_of_type(param, Mbsg::kFirstWall + i);
        NCGEOM_delete_geom_of_type(param, Mbsg::kFirstBlend + i);
    }
    if (count == 0)
        return;
    // Removing a new-created splitter moves the members behind it: walk the members as they were.
    std::vector<tag_t> members(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        members[static_cast<std::size_t>(i)] = lists->GetObject(listTag, i);
    Mbf::Pool pool = Mbf::NewPool("Splitter Write Pool");
    int written = 0;
    for (tag_t member : members) {
        if (written >= Mbsg::kMaxSplitters)
            break;
        OM::Object* object = TAG_ask_pointer_of_tag(member);
        if (!object || !OM::IsSubClass(object->GetClassId(), SplitterClassId))
            continue;
        auto* splitter = static_cast<Splitter*>(object);
        if (splitter->IsNewCreated()) {
            lists->RemoveObject(listTag, member);
            continue;
        }
        const OM::Vla<tag_t>& walls = splitter->GetWallFaces();
        if (walls.size() == 0)
            continue;
        WriteToDatabase(Mbsg::kFirstWall + written, pool.get(), walls.size(), &walls[0]);
        const OM::Vla<tag_t>& blends = splitter->GetBlendFaces();
        if (blends.size() > 0)
            WriteToDatabase(Mbsg::kFirstBlend + written, pool.get(), blends.size(), &blends[0]);
        ++written;
    }
}

} // namespace VORN::CamBuilder
