/*
 * Fills a threaded boss set either from explicit values in InitCreate or from a picked entity in
 * InferLogic. Both start with the HoleBossSet step and add the thread data afterwards.
 */
#include "holes/CamBuilder_ThreadedBossSet.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* ThreadedBossSet::ask_journal_class_name() { return SM_string_copy("CAM.ThreadedBossSet"); }

void ThreadedBossSet::InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter,
                                 double height, tag_t toolAxis, double majorDiameter, double minorDiameter,
                                 double length, const char* size, double pitch, int rotation, int form,
                                 const char* formUserDefined)
{
    // When the base refuses, none of the values below are stored.
    if (!HoleBossSet::InitCreate(geometry, entities))
        return;
    SetDiameter(diameter);
    SetDepth(height);
    SetToolAxis(toolAxis);
    SetMajorDiameter(majorDiameter);
    SetMinorDiameter(minorDiameter);
    SetLength(length);
    SetSize(size);
    SetPitch(pitch);
    SetRotation(rotation);
    SetForm(form);
    SetFormUserDefined(formUserDefined);
    // Not a parameter: each set created here starts with a form that is not tapered.
    SetFormIsTapered(false);
}

void ThreadedBossSet::InferLogic(tag_t entity)
{
    HoleBossSet::InferLogic(entity);
    try {
        // An empty interrogation skips the thread but keeps what the base has inferred.
        if (Interrogation interrogator = Interrogate(entity, ToolAxisSystem()))
            InferThread(*interrogator);
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        // Rethrows the same exception, now carrying this source position.
        throw;
    }
}

} // namespace VORN::CamBuilder
