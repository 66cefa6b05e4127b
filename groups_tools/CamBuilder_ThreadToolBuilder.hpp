#pragma once
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ThreadToolBuilderClassId;
class InheritableDoubleBuilder;

// A standard insert, or one with a flat nose of its own width.
enum JA_THREAD_TOOL_BUILDER_insert_shapes : int {
    JA_THREAD_TOOL_BUILDER_insert_shapes_standard = 0,
    JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal = 1,
};

// A lathe threading tool: insert length and width, flank angles, nose radius or nose width, tip offset. It has no
// holder description; the holder is never checked. A mirrored tool shows its flank angles crosswise.
class MERROW_API ThreadToolBuilder : public TurningToolBuilder {
    MERROW_OM_CLASS(ThreadToolBuilder);

public:
    // 1 when the tool stores 1, else 0; the stored shape is written back as it was until it is set. Not logged
    // for undo.
    virtual JA_THREAD_TOOL_BUILDER_insert_shapes GetInsertShape();
    virtual void SetInsertShape(JA_THREAD_TOOL_BUILDER_insert_shapes shape);

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateTool(); }
    // Over a PARAM that is no tool: writes nothing and returns 0.
    tag_t CommitImpl() override;
    // The insert only; the first failing check wins.
    int ToolValidation() override;

    InheritableDoubleBuilder* GetTipOffsetBuilder() const;

protected:
    ThreadToolBuilder(int a, void* b) : TurningToolBuilder(a, b) {}
    // A null PARAM raises -1. Value builders that exist are refreshed.
    void InitCreate(PARAM* param);
    // The flank angles, degrees shown and radians stored, crosswise on a mirrored tool. The client is the tool
    // builder.
    static double ConvertLeftAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertLeftAngleFromUIToObject(double value, void* builder, void* client);
    static double ConvertRightAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertRightAngleFromUIToObject(double value, void* builder, void* client);

private:
#define ThreadToolBuilder_ATTRIBUTES(A)                                                                              \
    A(JA_THREAD_TOOL_BUILDER_insert_shapes, insertShape)                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tipOffsetBuilider,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(ThreadToolBuilder_ATTRIBUTES);
};

class MERROW_API ThreadToolBuilderFactory {
public:
    static ThreadToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
