/*
 * Holds the tool-change settings of an operation mostly as pairs: a bool that says whether an
 * entry applies and, beside it, the entry's value. Numbers, offsets and registers live in child
 * builders owned by this object, the text in the object itself; manual tool change is a bool alone
 * and the head an int alone. Callers get the builder from the factory, set switches through its
 * accessors and values through the child builders. ReadToggle and CommitToggle translate between
 * these bools and the switch items of the PARAM.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

// The runtime id of the class, the kind of value that object manager lookups by class take. It is
// extern so that all files including this header share one variable.
extern MERROW_API int ToolChangeCiBuilderClassId;

// The tool-change page of an operation: tool number, offsets, registers, holder, text, manual tool
// change and head, each entry switched on or off by a switch item of the operation.
class MERROW_API ToolChangeCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolChangeCiBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // The entries the operation's machining mode has.
    void CommitToImpl() override;

    // The switch and its value are separate. This pair touches only the bool; the number itself is
    // reached through GetToolNumberBuilder, so a caller that wants a new number in force has to
    // set both.
    bool HasToolNumber() const { return m_toolNumberToggle; }
    void SetToolNumber(bool on) { merrow::glue::Store(this, m_toolNumberToggle, on); }
    bool HasToolXoffset() const { return m_toolXoffsetToggle; }
    void SetToolXoffset(bool on) { merrow::glue::Store(this, m_toolXoffsetToggle, on); }
    bool HasToolYoffset() const { return m_toolYoffsetToggle; }
    void SetToolYoffset(bool on) { merrow::glue::Store(this, m_toolYoffsetToggle, on); }
    bool HasToolZoffset() const { return m_toolZoffsetToggle; }
    void SetToolZoffset(bool on) { merrow::glue::Store(this, m_toolZoffsetToggle, on); }
    // The names of a switch and its value differ from here on: toolAdjRegToggle belongs to
    // tlAdjRegBuilder, toolHolderToggle to tlHolderNumberBuilder, and the angle and radius
    // switches to the two turnMachTl builders.
    bool HasToolAdjustReg() const { return m_toolAdjRegToggle; }
    void SetToolAdjustReg(bool on) { merrow::glue::Store(this, m_toolAdjRegToggle, on); }
    bool HasToolHolder() const { return m_toolHolderToggle; }
    void SetToolHolder(bool on) { merrow::glue::Store(this, m_toolHolderToggle, on); }
    bool HasToolCutcomReg() const { return m_toolCutcomRegToggle; }
    void SetToolCutcomReg(bool on) { merrow::glue::Store(this, m_toolCutcomRegToggle, on); }
    // The text is the one switched entry without a child builder: its value is the plain string of
    // GetToolTextValue.
    bool HasToolText() const { return m_toolTextToggle; }
    void SetToolText(bool on) { merrow::glue::Store(this, m_toolTextToggle, on); }
    bool HasToolAngle() const { return m_toolAngleToggle; }
    void SetToolAngle(bool on) { merrow::glue::Store(this, m_toolAngleToggle, on); }
    bool HasToolRadius() const { return m_toolRadiusToggle; }
    void SetToolRadius(bool on) { merrow::glue::Store(this, m_toolRadiusToggle, on); }
    // This bool is the whole entry, so no value has to be set along with it.
    bool CanManualToolChange() const { return m_manualToolChange; }
    void SetManualToolChange(bool on) { merrow::glue::Store(this, m_manualToolChange, on); }
    // The head has no switch of its own, so no Has method tells whether it applies; callers get
    // the bare int.
    int GetHeadDesignation() const { return m_headDesignation; }
    void SetHeadDesignation(int head) { merrow::glue::Store(this, m_headDesignation, head); }
    // Empty when unset.
    const char* GetToolTextValue() const { return merrow::glue::Text(m_toolTextValue); }
    // Goes through StoreText instead of Store because the attribute is a char*, where a plain
    // store would deal with the pointer and not with the characters.
    void SetToolTextValue(const char* text) { merrow::glue::StoreText(this, m_toolTextValue, text); }

    // This getter and those below lend a bare pointer out of an OwnedRef. The builder keeps
    // ownership, so the caller must not delete the child or keep the pointer longer than the
    // builder holds it.
    InheritableIntBuilder* GetToolNumberBuilder() const { return m_tlNumberBuilder.get(); }
    InheritableDoubleBuilder* GetToolXoffsetBuilder() const { return m_tlXoffsetBuilder.get(); }
    InheritableDoubleBuilder* GetToolYoffsetBuilder() const { return m_tlYoffsetBuilder.get(); }
    InheritableDoubleBuilder* GetToolZoffsetBuilder() const { return m_tlZoffsetBuilder.get(); }
    InheritableIntBuilder* GetToolAdjustRegBuilder() const { return m_tlAdjRegBuilder.get(); }
    InheritableIntBuilder* GetToolHolderBuilder() const { return m_tlHolderNumberBuilder.get(); }
    InheritableIntBuilder* GetToolCutcomRegBuilder() const { return m_tlCutcomRegBuilder.get(); }
    // Shown in degrees.
    InheritableDoubleBuilder* GetToolAngleBuilder() const { return m_turnMachTlAngleBuilder.get(); }
    InheritableDoubleBuilder* GetToolRadiusBuilder() const { return m_turnMachTlRadiusBuilder.get(); }

protected:
    // Only passes its arguments to the base. No PARAM is known yet at this point; it arrives with
    // InitCreate, which has to run before the builder is used.
    ToolChangeCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the PARAM is an operation's.
    void InitCreate(PARAM* param);

private:
    // Switch item toggle of value item value: the switch's own value, else whether the value item
    // holds a value of its own that is not 0.
    static bool ReadToggle(PARAM* param, int toggle, int value);
    // The counterpart of ReadToggle. Both take the same pair of item numbers, and an entry must
    // use one pair for both, or its switch would be read from one item and written to another. By
    // the rule above, an unset switch whose value item holds its own 5 reads as on, and one
    // holding 0 reads as off.
    static void CommitToggle(PARAM* param, int toggle, int value, bool on);

// One list describes the attributes, each as a type, a name and, for child builders, the allowed
// class. An entry such as toolNumberToggle becomes the member m_toolNumberToggle used above. The
// class string repeats the template argument with its namespace, so a renamed class must be
// changed in both. Keep line comments out of the list: the backslashes join the lines before
// comments are removed, so one would swallow the entries after it.
#define ToolChangeCiBuilder_ATTRIBUTES(A)                                                                            \
    A(bool, toolNumberToggle)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlNumberBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, toolXoffsetToggle)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlXoffsetBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, toolYoffsetToggle)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlYoffsetBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, toolZoffsetToggle)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlZoffsetBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, toolAdjRegToggle)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlAdjRegBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, toolHolderToggle)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlHolderNumberBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, toolCutcomRegToggle)                                                                                     \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlCutcomRegBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, toolTextToggle)                                                                                          \
    A(char*, toolTextValue)                                                                                          \
    A(bool, manualToolChange)                                                                                        \
    A(bool, toolAngleToggle)                                                                                         \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, turnMachTlAngleBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, toolRadiusToggle)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, turnMachTlRadiusBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, headDesignation)
    // The members come into being here, below the inline accessors that use them. That works
    // because member function bodies are compiled as if they stood after the whole class.
    MERROW_ATTRIBUTES(ToolChangeCiBuilder_ATTRIBUTES);
};

// The constructor of the builder is protected, so outside callers come through here and cannot
// build one that lacks its PARAM.
class MERROW_API ToolChangeCiBuilderFactory {
public:
    static ToolChangeCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
