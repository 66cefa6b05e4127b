/*
 * Builds, checks and commits a thread turning tool. InitCreate lets the turning base start, then
 * refreshes or makes one builder for each insert dimension it reads; CommitImpl writes them back
 * after the base has committed. The flank angles pass through converters that change between
 * radians and degrees and exchange left and right on a mirrored tool, so the builders hold the
 * angles as shown. ToolValidation works on those shown values, and the insert shape decides which
 * nose and width rules apply.
 */
#include "groups_tools/CamBuilder_ThreadToolBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace thread_tool {
constexpr int kOrientAngle = 1025;
constexpr int kInsertLength = 1102;
constexpr int kInsertWidth = 1022;
constexpr int kLeftAngle = 1100;
constexpr int kRightAngle = 1101;
constexpr int kNoseRadius = 1037;
constexpr int kNoseWidth = 1023;
constexpr int kTipOffset = 1033;
constexpr int kThickness = 1106;
constexpr int kInsertShape = 1110;

// Every shape of a mirrored tool swaps its flanks.
bool Swaps(TurningToolBuilder* tool) { return tool && tool->GetMapMirrored(); }
} // namespace thread_tool

char* ThreadToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ThreadToolBuilder"); }

void ThreadToolBuilder::InitCreate(PARAM* param)
{
    using namespace thread_tool;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ThreadToolBuilder class received no PARAM object.");
    SetHolderSupported(false);
    TurningToolBuilder::InitCreate(param);
    if (!GetParamObject())
        return; // no tool: the base read nothing either
    merrow::glue::StoreValue(this, m_insertShape, param->ask_int(kInsertShape));

    // Refreshes the builder there is, or makes one on the item.
    const auto read = [&](InheritableDoubleBuilder* existing, auto set, int item, InheritableDoubleConvertFn from,
                          InheritableDoubleConvertFn to) {
        if (existing)
            existing->UpdateData();
        else if (from)
            set(InheritableDoubleBuilderFactory::Create(param, item, from, to, AsClient()));
        else
            set(InheritableDoubleBuilderFactory::Create(param, item));
    };
    const auto setter = [this](void (TurningToolBuilder::*set)(InheritableDoubleBuilder*)) {
        return [this, set](InheritableDoubleBuilder* builder) { (this->*set)(builder); };
    };
    // The angles get converters, along with this tool as the client from which they learn of
    // mirroring. Items read with null converters get a builder without any conversion.
    read(GetOrientAngleBuilder(), setter(&ThreadToolBuilder::SetOrientAngleBuilder), kOrientAngle,
         ConvertOrientAngleFromObjectToUI, ConvertOrientAngleFromUIToObject);
    read(GetInsertLengthBuilder(), setter(&ThreadToolBuilder::SetInsertLengthBuilder), kInsertLength, nullptr,
         nullptr);
    read(GetInsertWidthBuilder(), setter(&ThreadToolBuilder::SetInsertWidthBuilder), kInsertWidth, nullptr, nullptr);
    read(GetLeftAngleBuilder(), setter(&ThreadToolBuilder::SetLeftAngleBuilder), kLeftAngle,
         ConvertLeftAngleFromObjectToUI, ConvertLeftAngleFromUIToObject);
    read(GetRightAngleBuilder(), setter(&ThreadToolBuilder::SetRightAngleBuilder), kRightAngle,
         ConvertRightAngleFromObjectToUI, ConvertRightAngleFromUIToObject);
    read(GetNoseRadiusBuilder(), setter(&ThreadToolBuilder::SetNoseRadiusBuilder), kNoseRadius, nullptr, nullptr);
    read(GetNoseWidthBuilder(), setter(&ThreadToolBuilder::SetNoseWidthBuilder), kNoseWidth, nullptr, nullptr);
    // The tip offset is held by an attribute of this class, so its builder is stored through the
    // attribute's id.
    read(GetTipOffsetBuilder(),
         [this](InheritableDoubleBuilder* builder) { OM::SetReferencedObject(this, m_tipOffsetBuiliderAttId, builder); },
         kTipOffset, nullptr, nullptr);
}

tag_t ThreadToolBuilder::CommitImpl()
{
    using namespace thread_tool;
    // The base commits first; when it gives no PARAM, none of the insert's values are written.
    PARAM* param = CommitTurningTool();
    if (!param)
        return NULL_TAG;
    CommitLinkedInt(kInsertShape, m_insertShape);
    CheckAndCommit(GetInsertLengthBuilder(), kInsertLength);
    CheckAndCommit(GetInsertWidthBuilder(), kInsertWidth);
    CheckAndCommit(GetLeftAngleBuilder(), kLeftAngle);
    CheckAndCommit(GetRightAngleBuilder(), kRightAngle);
    CommitIfAny(GetNoseRadiusBuilder());
    CheckAndCommit(GetNoseWidthBuilder(), kNoseWidth);
    CheckAndCommit(GetTipOffsetBuilder(), kTipOffset);
    CheckAndCommit(GetThicknessBuilder(), kThickness);
    return param->ask_object_tag();
}

int ThreadToolBuilder::ToolValidation()
{
    using namespace thread_tool;
    // Lengths are tested with t and angles with u, the angles in degrees as the builders show
    // them.
    const double t = EQ_ask_length_tolerance();
    const double u = EQ_ask_number_tolerance();
    if (merrow::bounds::Below(ValueOf(GetInsertLengthBuilder()), t))
        return 3777001;
    const bool flat = GetInsertShape() == JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal;
    const double width = ValueOf(GetInsertWidthBuilder());
    const double nose = ValueOf(GetNoseWidthBuilder());
    const double offset = ValueOf(GetTipOffsetBuilder());
    // A standard insert needs only some width, and its tip offset may lie anywhere across it: 0 to
    // 3 for a width of 3, give or take t.
    if (!flat) {
        if (merrow::bounds::Below(width, t))
            return 3777301;
        if (merrow::bounds::Outside(offset, -t, width + t))
            return 3777303;
    } else {
        // The flat nose takes up part of a trapezoidal insert. With a nose of 1, a width of 1
        // gives 3777300, while a width of 3 allows tip offsets from about 1 to 3.
        if (merrow::bounds::Below(width, nose + t))
            return 3777300;
        if (merrow::bounds::Outside(offset, nose - t, width + t))
            return 3777302;
    }
    // An angle of 0 passes, for a flank without slope, but 90 does not: the upper limit lies u
    // below it.
    const double left = ValueOf(GetLeftAngleBuilder());
    if (merrow::bounds::Outside(left, -u, 90 - u))
        return 3777304;
    const double right = ValueOf(GetRightAngleBuilder());
    if (merrow::bounds::Outside(right, -u, 90 - u))
        return 3777305;
    if (flat && (merrow::bounds::Below(nose, t) || merrow::bounds::Above(nose, width - t)))
        return 3777306;
    // The nose radius counts only for the standard shape and may reach half the width, so 1.5 for
    // a width of 3.
    if (!flat) {
        const double radius = ValueOf(GetNoseRadiusBuilder());
        if (merrow::bounds::Outside(radius, -t, width * 0.5 + t))
            return 3777307;
    }
    return 0;
}

// On a mirrored tool the left angle shown comes from the item of the right one, and the other way
// round. With 30 degrees stored for the left and 60 for the right, the user sees 60 on the left
// and 30 on the right. The exchange is made on the stored value, before the change to degrees.
double ThreadToolBuilder::ConvertLeftAngleFromObjectToUI(double value, void* builder, void* client)
{
    const bool swap = thread_tool::Swaps(ClientTool(client));
    return Utility::ToDegrees(SwapFromObject(value, builder, swap, thread_tool::kRightAngle), nullptr, nullptr);
}

double ThreadToolBuilder::ConvertLeftAngleFromUIToObject(double value, void*, void* client)
{
    TurningToolBuilder* tool = ClientTool(client);
    // The way back exchanges first too, but with the other flank's builder, whose value is already
    // in degrees; a change to radians then fits either source. In the example above, the left item
    // gets the 30 shown on the right. Without a tool nothing is exchanged.
    const double shown = SwapToObject(value, thread_tool::Swaps(tool), tool ? tool->GetRightAngleBuilder() : nullptr);
    return Utility::ToRadians(shown, nullptr, nullptr);
}

double ThreadToolBuilder::ConvertRightAngleFromObjectToUI(double value, void* builder, void* client)
{
    const bool swap = thread_tool::Swaps(ClientTool(client));
    return Utility::ToDegrees(SwapFromObject(value, builder, swap, thread_tool::kLeftAngle), nullptr, nullptr);
}

double ThreadToolBuilder::ConvertRightAngleFromUIToObject(double value, void*, void* client)
{
    TurningToolBuilder* tool = ClientTool(client);
    const double shown = SwapToObject(value, thread_tool::Swaps(tool), tool ? tool->GetLeftAngleBuilder() : nullptr);
    return Utility::ToRadians(shown, nullptr, nullptr);
}

JA_THREAD_TOOL_BUILDER_insert_shapes ThreadToolBuilder::GetInsertShape()
{
    // The number read from the item is stored as it is, so one that names neither shape is taken
    // as standard here.
    return m_insertShape == JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal
               ? JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal
               : JA_THREAD_TOOL_BUILDER_insert_shapes_standard;
}

void ThreadToolBuilder::SetInsertShape(JA_THREAD_TOOL_BUILDER_insert_shapes shape)
{
    m_insertShape = shape == JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal
                        ? JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal
                        : JA_THREAD_TOOL_BUILDER_insert_shapes_standard;
}

InheritableDoubleBuilder* ThreadToolBuilder::GetTipOffsetBuilder() const { return m_tipOffsetBuilider.get(); }

} // namespace VORN::CamBuilder
