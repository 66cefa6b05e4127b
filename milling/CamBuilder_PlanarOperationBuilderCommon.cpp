// What the current and the older form of the planar operation base do alike. The rest of the two forms stands
// apart: the older release has no cut-parameter group, so its base holds, reads, checks and writes the planar cut
// parameters itself (milling/older/CamBuilder_PlanarOperationBuilder.cpp).
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "dostrel/memory.hpp"

#include <optional>

namespace VORN::CamBuilder {

void PlanarOperationBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        MillOperationBuilder::cascade_destroy();
    });
}

char* PlanarOperationBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PlanarOperationBuilder"); }

void PlanarOperationBuilder::SetExtraProfilePasses(int passes)
{
    // Stored one up: a count whose stored form does not fit leaves the stored one as it was.
    if (const std::optional<int> stored = merrow::bounds::Stored(passes, 1))
        merrow::glue::StoreValue(this, m_cutExtraProfilePasses, *stored);
}

void PlanarOperationBuilder::GetCutVolumeActual(double* volume)
{
    if (volume)
        volume[0] = m_cutVolumeActual[0], volume[1] = m_cutVolumeActual[1];
}

void PlanarOperationBuilder::SetCutVolumeActual(double* volume)
{
    if (!volume)
        return;
    merrow::glue::Store(this, m_cutVolumeActual[0], volume[0]);
    merrow::glue::Store(this, m_cutVolumeActual[1], volume[1]);
}

} // namespace VORN::CamBuilder
