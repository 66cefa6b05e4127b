/*
 * Fills a threaded hole set from explicit values or from a picked entity, and keeps its
 * thread-table standard in step with the geometry's form. Inference runs in stages, each building
 * on the one before, while UpdateStandard works from the geometry's thread table alone.
 */
#include "holes/CamBuilder_ThreadedHoleSet.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

char* ThreadedHoleSet::ask_journal_class_name() { return SM_string_copy("CAM.ThreadedHoleSet"); }

void ThreadedHoleSet::InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double tapDrillSize,
                                 double depth, tag_t toolAxis, double majorDiameter, double minorDiameter,
                                 double length, const char* size, const char* radialEngage, double pitch,
                                 int rotation, int form, const char* formUserDefined,
                                 const char* threadTableStandard, int depthLimit)
{
    if (!HoleBossSet::InitCreate(geometry, entities))
        return;
    // The tap drill size goes into the base diameter; there is no separate field for it.
    SetDiameter(tapDrillSize);
    SetDepth(depth);
    SetToolAxis(toolAxis);
    SetMajorDiameter(majorDiameter);
    SetMinorDiameter(minorDiameter);
    SetLength(length);
    SetSize(size);
    SetRadialEngage(radialEngage);
    SetPitch(pitch);
    SetRotation(rotation);
    SetForm(form);
    SetFormUserDefined(formUserDefined);
    SetThreadTableStandard(threadTableStandard);
    SetDepthLimit(depthLimit);
    SetFormIsTapered(false);
}

void ThreadedHoleSet::InferLogic(tag_t entity)
{
    HoleBossSet::InferLogic(entity);
    try {
        Interrogation interrogator = Interrogate(entity, ToolAxisSystem());
        // The order of the test matters: the interrogation must exist before it is dereferenced,
        // and the sense is set only when InferThread succeeds.
        if (interrogator && InferThread(*interrogator))
            SetSense(SenseOf(*interrogator));
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
}

void ThreadedHoleSet::UpdateStandard()
{
    HoleBossGeom* geometry = GetHoleBossGeomBuilder();
    Cam::IThreadTable* table = geometry ? geometry->GetThreadTable() : nullptr;
    // Without a geometry or a thread table the current standard stays.
    if (!table)
        return;
    // A user-defined form is looked up by its text, other forms by the form standard's value.
    const std::vector<UString> standards = geometry->GetFormStandard() == HoleBossGeom::kUserDefinedForm
                                               ? table->AskStandards(UString(geometry->GetFormUserDefined()))
                                               : table->AskStandards(geometry->GetFormStandardValue());
    if (standards.empty())
        return;
    const UString current(GetThreadTableStandard());
    // With A and B listed, a current B is kept, while a current C is replaced by A, the first in
    // the list.
    if (std::find(standards.begin(), standards.end(), current) == standards.end())
        SetThreadTableStandard(standards.front().GetText());
}

} // namespace VORN::CamBuilder
