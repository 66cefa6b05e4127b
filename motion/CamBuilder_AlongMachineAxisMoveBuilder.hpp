/*
 * Holds the settings of a move along machine axes between loading, editing and committing.
 * InitCreate fills the fields from an existing move's data, or with defaults when there is no
 * move. The setters then change only the builder, and CommitImpl writes all axis pairs back to the
 * move. Loading, checking and saving share one axis table, so they agree on which item belongs to
 * which field.
 */
#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int AlongMachineAxisMoveBuilderClassId;

// A move along up to six machine axes X, Y, Z, A, B, C: per axis an output mode (items 7030 to 7035; 0 or
// less leaves the axis) and a value (items 7036 to 7041).
class MERROW_API AlongMachineAxisMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(AlongMachineAxisMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775913 when no axis moves.
    int validate_nothrow() override;
    // Makes the move when there is none.
    tag_t CommitImpl() override;
    // Hands over the builder's current fields, not the move's stored data, so uncommitted edits
    // count. It does not validate first.
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    double GetXAxis() const { return m_xAxis; }
    // A value alone does not make an axis count: with Y at 5.0 and every output at 0, validation
    // still returns 3775913.
    void SetXAxis(double value) { merrow::glue::StoreValue(this, m_xAxis, value); }
    int GetXOutput() const { return m_xOutput; }
    void SetXOutput(int output) { merrow::glue::StoreValue(this, m_xOutput, output); }
    double GetYAxis() const { return m_yAxis; }
    void SetYAxis(double value) { merrow::glue::StoreValue(this, m_yAxis, value); }
    int GetYOutput() const { return m_yOutput; }
    void SetYOutput(int output) { merrow::glue::StoreValue(this, m_yOutput, output); }
    double GetZAxis() const { return m_zAxis; }
    void SetZAxis(double value) { merrow::glue::StoreValue(this, m_zAxis, value); }
    int GetZOutput() const { return m_zOutput; }
    void SetZOutput(int output) { merrow::glue::StoreValue(this, m_zOutput, output); }
    double GetAAxis() const { return m_aAxis; }
    void SetAAxis(double value) { merrow::glue::StoreValue(this, m_aAxis, value); }
    int GetAOutput() const { return m_aOutput; }
    void SetAOutput(int output) { merrow::glue::StoreValue(this, m_aOutput, output); }
    double GetBAxis() const { return m_bAxis; }
    void SetBAxis(double value) { merrow::glue::StoreValue(this, m_bAxis, value); }
    int GetBOutput() const { return m_bOutput; }
    void SetBOutput(int output) { merrow::glue::StoreValue(this, m_bOutput, output); }
    double GetCAxis() const { return m_cAxis; }
    void SetCAxis(double value) { merrow::glue::StoreValue(this, m_cAxis, value); }
    int GetCOutput() const { return m_cOutput; }
    void SetCOutput(int output) { merrow::glue::StoreValue(this, m_cOutput, output); }

protected:
    AlongMachineAxisMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    // A null move sets every output to 0, so a new builder fails validation until one output is
    // raised above 0. A move without data leaves the axis fields untouched here.
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    // Ties item numbers to member pointers so one loop serves every axis: in the Y row,
    // `this->*axis.output` is m_yOutput, stored under item 7031. InitProcessor bypasses the table
    // and names each field itself, so a changed axis set must be updated there too.
    struct Axis {
        int outputItem;
        int valueItem;
        int AlongMachineAxisMoveBuilder::*output;
        double AlongMachineAxisMoveBuilder::*value;
    };
    // X, Y, Z, A, B, C.
    static const Axis kAxes[6];

#define AlongMachineAxisMoveBuilder_ATTRIBUTES(A) \
    A(int, xOutput) \
    A(double, xAxis) \
    A(int, yOutput) \
    A(double, yAxis) \
    A(int, zOutput) \
    A(double, zAxis) \
    A(int, aOutput) \
    A(double, aAxis) \
    A(int, bOutput) \
    A(double, bAxis) \
    A(int, cOutput) \
    A(double, cAxis)
    MERROW_ATTRIBUTES(AlongMachineAxisMoveBuilder_ATTRIBUTES);
};

class MERROW_API AlongMachineAxisMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static AlongMachineAxisMoveBuilder* Create(PARAM* move);
#else
    static AlongMachineAxisMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
