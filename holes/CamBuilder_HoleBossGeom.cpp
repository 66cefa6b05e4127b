#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "lurrin/xform.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace VORN::CamBuilder {

namespace {
// The library's number of each automation form; any other automation value is the user-defined form.
constexpr int kLibraryForm[] = {0, 5, 8, 1, 2, 9, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int kThreadedHoleKind = 2;
constexpr int kThreadedBossKind = 3;
} // namespace

void HoleBossGeom::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "VORN::CamBuilder::HoleBossGeom class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* HoleBossGeom::ask_journal_class_name() { return SM_string_copy("CAM.HoleBossGeom"); }

CSYSTEM* HoleBossGeom::CreateCSYS()
{
    const double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    const tag_t part = CONTEXT_ask_work_part();
    CSYSTEM* made = CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, origin, x, y, 1.0));
    if (PARAM* param = GetParamObject()) {
        OM::Object* mcs = TAG_ask_pointer_of_tag(param->ask_tag(59));
        if (mcs && OM::IsSubClass(mcs->GetClassId(), CSYS::ClassId))
            CopyCSYS(static_cast<CSYSTEM*>(mcs), made);
    }
    return made;
}

bool HoleBossGeom::CopyCSYS(CSYSTEM* from, CSYSTEM* to)
{
    const tag_t source = CSYSTEM_xform_parms(from);
    if (source == NULL_TAG)
        return false;
    double origin[3], x[3], y[3];
    XFORM_ask_point(source, origin);
    XFORM_ask_x_direction(source, x);
    XFORM_ask_y_direction(source, y);
    // A system reads its transform: changing the transform changes the system.
    const tag_t target = CSYSTEM_xform_parms(to);
    if (target == NULL_TAG)
        return false;
    XFORM_set_point(target, origin);
    XFORM_set_xy_directions(target, x, y);
    return true;
}

int HoleBossGeom::GetThreadSizeIndex(const char* size)
{
    const OM::Vla<char*>* sizes = m_holeBossType == kThreadedHoleKind   ? &m_threadHoleSize
                                  : m_holeBossType == kThreadedBossKind ? &m_threadBossSize
                                                                    : nullptr;
    if (!sizes)
        return 0;
    const char* wanted = size ? size : "";
    for (int i = 0; i < sizes->size(); ++i)
        if (std::strcmp(merrow::glue::Text((*sizes)[i]), wanted) == 0)
            return i;
    return 0;
}

JA_HOLE_BOSS_GEOM_form_types HoleBossGeom::GetFormStandard()
{
    int form = 0;
    MapTlFormToJaForm(m_formStandard, form);
    return static_cast<JA_HOLE_BOSS_GEOM_form_types>(form);
}

void HoleBossGeom::SetFormStandard(JA_HOLE_BOSS_GEOM_form_types form)
{
    MapJaFormToTlForm(form, m_formStandard);
}

Cam::IThreadTable* HoleBossGeom::GetThreadTable()
{
    if (m_holeBossType == kThreadedHoleKind)
        return Cam::ThreadTableFactory::GetThreadTable(1);
    if (m_holeBossType == kThreadedBossKind)
        return Cam::ThreadTableFactory::GetThreadTable(0);
    return nullptr;
}

void HoleBossGeom::MapJaFormToTlForm(int jaForm, int& tlForm)
{
    tlForm = jaForm >= 0 && jaForm < static_cast<int>(std::size(kLibraryForm)) ? kLibraryForm[jaForm]
                                                                              : kUserDefinedLibraryForm;
}

void HoleBossGeom::MapTlFormToJaForm(int tlForm, int& jaForm)
{
    const int* found = std::find(std::begin(kLibraryForm), std::end(kLibraryForm), tlForm);
    jaForm = found == std::end(kLibraryForm) ? kUserDefinedForm : static_cast<int>(found - std::begin(kLibraryForm));
}

} // namespace VORN::CamBuilder
