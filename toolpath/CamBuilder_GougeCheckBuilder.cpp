/*
 * Holds four gouge-check settings for a list of objects and passes them from one builder to the
 * next through process-wide values. InitCreate fills the list and reads those values, asking the
 * customer defaults for the unread ones. Commit writes the builder's settings back, while Reset
 * changes only the builder.
 */
#include "toolpath/CamBuilder_GougeCheckBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/process_value.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {

// What the last commit of the process chose, -1 until first read. A flag is unread while below 0, the limit
// while 0 or less.
struct GougeCheckSettings {
    System::ProcessInt checkCollision{-1};
    System::ProcessInt pauseOnFirstGouge{-1};
    System::ProcessInt stopLimitReached{-1};
    System::ProcessInt maxLimit{-1};
};

GougeCheckSettings& gougeCheckSettings()
{
    // One instance serves every builder of the process, so a Commit by any of them changes where
    // the next one starts.
    static GougeCheckSettings settings;
    return settings;
}

// The default is passed as a function and asked only while the setting is unread: -1 with a
// default of 5 is stored as 1, and a committed 0 stays 0 without asking.
bool GougeCheckFlag(System::ProcessInt& setting, int (*customerDefault)())
{
    if (setting.Get() < 0)
        setting.Set(customerDefault() != 0 ? 1 : 0);
    return setting.Get() != 0;
}

// A committed 0 counts as unread here, so the next builder gets the customer limit instead.
int GougeCheckLimit(System::ProcessInt& setting)
{
    if (setting.Get() <= 0)
        setting.Set(CCD_ask_vis_gouge_max_limit());
    return setting.Get();
}

} // namespace

void GougeCheckBuilder::InitCreate(PARAM** objects, int count)
{
    if (!objects || count <= 0)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "GougeCheckBuilder got null param object");
    // The first object alone decides the part the builder is created in.
    PART_part* part = OwningPart(objects[0]);
    init_object(part);
    // The length is set first so that each element below has its place.
    SetParamObjectListLength(count);
    for (int i = 0; i < count; ++i)
        SetParamObject(i, objects[i]);

    GougeCheckSettings& settings = gougeCheckSettings();
    SetCheckCollision(GougeCheckFlag(settings.checkCollision, CCD_ask_vis_gouge_check_holder_collision));
    SetPauseOnFirstGouge(GougeCheckFlag(settings.pauseOnFirstGouge, CCD_ask_vis_gouge_pause_on_first_collision));
    SetStopLimitReached(GougeCheckFlag(settings.stopLimitReached, CCD_ask_vis_gouge_stop_on_limit_reached));
    SetMaxLimit(GougeCheckLimit(settings.maxLimit));
}

void GougeCheckBuilder::Commit() const
{
    GougeCheckSettings& settings = gougeCheckSettings();
    settings.checkCollision.Set(m_checkCollision ? 1 : 0);
    settings.pauseOnFirstGouge.Set(m_pauseOnFirstGouge ? 1 : 0);
    settings.stopLimitReached.Set(m_stopLimitReached ? 1 : 0);
    settings.maxLimit.Set(m_maxLimit);
}

void GougeCheckBuilder::Reset()
{
    SetCheckCollision(CCD_ask_vis_gouge_check_holder_collision() != 0);
    SetPauseOnFirstGouge(CCD_ask_vis_gouge_pause_on_first_collision() != 0);
    SetStopLimitReached(CCD_ask_vis_gouge_stop_on_limit_reached() != 0);
    SetMaxLimit(CCD_ask_vis_gouge_max_limit());
}

std::vector<PARAM*> GougeCheckBuilder::GetObjects() const
{
    std::vector<PARAM*> objects;
    objects.reserve(static_cast<std::size_t>(m_paramList.size()));
    for (int i = 0; i < m_paramList.size(); ++i)
        objects.push_back(m_paramList[i]);
    return objects;
}

PARAM* GougeCheckBuilder::GetParamObject(int i) const
{
    if (i < 0 || i >= m_paramList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramList, i);
    return m_paramList[i];
}

void GougeCheckBuilder::SetParamObject(int i, PARAM* param) { merrow::glue::SetElement(this, m_paramListAttId, i, param); }

void GougeCheckBuilder::SetParamObjectListLength(int length) { merrow::glue::SetLength(this, m_paramListAttId, length); }

} // namespace VORN::CamBuilder
