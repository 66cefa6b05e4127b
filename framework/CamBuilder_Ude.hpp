#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "dostrel/ustring.hpp"

class PARAM;
class PATH_event;
class PATH_ude;
class PATH_marker;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int UdeClassId;
class UdeParameter;

// One event of an event list: a user-defined or system event with typed parameters, or a marker.
class MERROW_API Ude : public CamBaseBuilder {
    MERROW_OM_CLASS(Ude);

public:
    char* ask_journal_class_name() override;
    void destroy() override { cascade_destroy(); }
    void cascade_destroy() override;
    // Writes the parameters (and item 117 of a tool-change marker) into the event.
    void CommitToImpl() override;
    // Reads the event again; the parameter list is rebuilt.
    virtual void UpdateData(PATH_ude* event);

    const char* GetUdeName() const { return merrow::glue::Text(m_udeName); }
    void SetUdeName(const char* name) { merrow::glue::StoreText(this, m_udeName, name); }
    UString GetUdeLabel() const { return UString(m_udeLabel); }
    const char* GetUdeHelpLabel() const { return merrow::glue::Text(m_udeHelpLabel); }
    const char* GetUdeHelp() const { return merrow::glue::Text(m_udeHelp); }
    bool GetOutputLoadTool() const { return m_outputLoadTool; }
    void SetOutputLoadTool(bool output) { merrow::glue::Store(this, m_outputLoadTool, output); }
    PATH_event* GetPathEvent() const;
    UICOMPJA_list* GetParameters() const;

    // Parameter i counts from 0 in list order. An index outside the list raises the object
    // manager's index error; a typed accessor on a parameter of another class raises 3775001.
    int GetNumParameters() const;
    UdeParameter* GetParameter(int i) const;
    // The first parameter of that exact name; 3775001 when there is none.
    UdeParameter* GetParameter(const char* name) const;
    const char* GetParameterName(int i) const;
    UString GetParameterLabel(int i) const;
    char GetParameterType(int i) const;
    bool IsParameterOptional(int i) const;
    bool IsParameterActive(int i) const;
    void SetParameterActive(int i, bool active);
    int GetIntegerValue(int i) const;
    void SetIntegerValue(int i, int value);
    double GetDoubleValue(int i) const;
    void SetDoubleValue(int i, double value);
    bool GetBooleanValue(int i) const;
    void SetBooleanValue(int i, bool value);
    tag_t GetTagValue(int i) const;
    void SetTagValue(int i, tag_t value);
    // String or Option parameters; other classes read as empty and ignore the write.
    UString GetStringValue(int i) const;
    void SetStringValue(int i, const UString& value);
    // Choices of an Option parameter; 0 for any other class.
    int GetNumOptions(int i) const;
    UString GetOptions(int i, int j) const;
    // The one-line summary of event lists; a heap string the caller frees with SM_free.
    char* GetUdeInfo() const;

    // What the commit refuses before it writes: a parameter it reaches that is not of the class its type names.
    int validate_nothrow() override;

protected:
    // What CommitTo would raise on its way: a parameter it reaches that is not of the class its type names.
    int AskCommitRefusal(bool raise) override;
    Ude(int a, void* b) : CamBaseBuilder(a, b) {}
    void InitCreate(PATH_ude* event);
    void InitCreate(PARAM* param, PATH_marker* marker);

private:
    void SetUdeLabel(const UString& label) { merrow::glue::StoreText(this, m_udeLabel, label.GetText()); }
    void SetUdeHelpLabel(const char* text) { merrow::glue::StoreText(this, m_udeHelpLabel, text); }
    void SetUdeHelp(const char* text) { merrow::glue::StoreText(this, m_udeHelp, text); }
    PARAM* GetParamObj() const;
    void SetPathEvent(PATH_event* event);
    void SetParamObj(PARAM* param);
    void implement_destroy();
    template <class P>
    P* Typed(int i, const char* className) const;
    bool HasSystemLayout(bool isGoto) const;
    void AppendSystemInfo(std::string& text) const;

#define Ude_ATTRIBUTES(A)                                                                                            \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, parameters, MERROW_ALLOWED("VORN::UICOMPJA_list"))                      \
    A(OM::Ref<PATH_event>, pathUde, MERROW_ALLOWED("VORN::PATH_ude", "VORN::PATH_marker"))                           \
    A(char*, udeName)                                                                                                \
    A(char*, udeLabel)                                                                                               \
    A(char*, udeHelpLabel)                                                                                           \
    A(char*, udeHelp)                                                                                                \
    A(OM::Ref<PARAM>, paramObj, MERROW_ALLOWED("VORN::PARAM"))                                                       \
    A(bool, outputLoadTool)
    MERROW_ATTRIBUTES(Ude_ATTRIBUTES);
};

class MERROW_API UdeFactory {
public:
    static Ude* Create(PATH_ude* event);
    static Ude* Create(PARAM* param, PATH_marker* marker);
};

} // namespace VORN::CamBuilder
