#pragma once
#include "corvane/param.hpp"
#include "corvane/cam_observer.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableBaseBuilderClassId;

// Convert functions between the value stored in an item and the value the user sees.
using InheritableDoubleConvertFn = double (*)(double value, void* builder, void* clientData);
using InheritableIntConvertFn = int (*)(int value, void* builder, void* clientData);

// One PARAM item whose value is set locally or inherited from a parent group or operation.
class MERROW_API InheritableBaseBuilder : public CamBaseBuilder, public Cam::IObserved {
    MERROW_OM_CLASS(InheritableBaseBuilder);

public:
    char* ask_journal_class_name() override;

    // Binds to param and reads the item; a null PARAM raises 3775002.
    virtual void Initialize(PARAM* param, int index);
    // Reads the item again into this builder; a PARAM deleted since raises 3775002.
    virtual void UpdateData();
    // Takes over the inherited flag, and the local value from a builder of the same class.
    virtual void CopyAttributeValues(InheritableBaseBuilder* other);

    int GetReason() override { return m_reason; }
    void SetReason(int reason) override;
    Cam::IObserver* GetObserver() override { return m_observer; }
    void SetObserver(Cam::IObserver* observer) override;

    PARAM* GetParamObject() const { return m_paramObject.get(); }
    int GetParamIndex() const { return m_paramIndex; }
    int GetParamType() const { return m_paramType; }
    bool IsInherited() const { return m_inherited; }
    void SetInherited(bool inherited);
    bool IsInheritable() const { return m_inheritable; }
    const char* GetParentName() const { return merrow::glue::Text(m_parentName); }
    OM_function_s GetConvertToFn() const { return m_convertToFn; }
    OM_function_s GetConvertFromFn() const { return m_convertFromFn; }
    void* GetConvertClientData() const { return m_convertClientData; }
    void SetConvertClientData(void* clientData);

protected:
    InheritableBaseBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    // The convert-function forms of InitCreate: client data (when given) and the named
    // functions are stored before the item is read, so the first read already converts.
    template <class ConvertFn>
    void InitCreateConverting(PARAM* param, int index, const char* fromName, ConvertFn convertFrom,
                              const char* toName, ConvertFn convertTo)
    {
        SetConvertFromFn({fromName, reinterpret_cast<void*>(convertFrom)});
        SetConvertToFn({toName, reinterpret_cast<void*>(convertTo)});
        InheritableBaseBuilder::InitCreate(param, index);
    }
    template <class ConvertFn>
    void InitCreateConverting(PARAM* param, int index, const char* fromName, ConvertFn convertFrom,
                              const char* toName, ConvertFn convertTo, void* clientData)
    {
        SetConvertClientData(clientData);
        InitCreateConverting(param, index, fromName, convertFrom, toName, convertTo);
    }
    void SetParamObject(PARAM* param);
    void SetParamIndex(int index);
    void SetParamType(int type);
    void SetConvertToFn(const OM_function_s& fn);
    void SetConvertFromFn(const OM_function_s& fn);

    // Shared by the kinds.
    // The PARAM for a read of the item. The builder holds it by tag, so a PARAM deleted since (by its owner,
    // or by an undo that removes it) reads as null: every read then raises 3775002, whatever the kind,
    // while the builder's own values stay usable and a commit writes nothing.
    PARAM* BoundParam() const;
    // With no local value the item follows its inheritable parent.
    bool ShowsInheritance() const;
    // The object the item would inherit from, or null.
    PARAM* InheritedSource() const;
    double ConvertFrom(double value);
    double ConvertTo(double value);
    int ConvertFrom(int value);
    int ConvertTo(int value);
    // After a commit whose writes leave the item other than the builder shows it (a local value removed, a value set
    // aside while inherited): the builder reads the item again once its owner's commit is done, so that it answers as
    // one opened over it then. A commit that writes what the builder shows needs none.
    void ReadAgainAfterCommit();
    void StoreInheritedFlag(bool inherited) { merrow::glue::Store(this, m_inherited, inherited); }
    // Runs the reads of an Initialize. Should they raise (an item of another type, one that names no
    // item), the builder is left unbound, so that it commits nothing to an item it cannot edit.
    template <class Read>
    void ReadOrUnbind(Read&& read)
    {
        try {
            read();
        } catch (...) {
            SetParamObject(nullptr);
            throw;
        }
    }

private:
    virtual void InitParameters();
    // InitParameters' reads with the PARAM bound already (null for item 0).
    void ReadItemState(PARAM* param);

#define InheritableBaseBuilder_ATTRIBUTES(A)                                                                         \
    A(OM_function_s, convertToFn)                                                                                    \
    A(OM_function_s, convertFromFn)                                                                                  \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(char*, parentName)                                                                                             \
    A(void*, convertClientData)                                                                                      \
    A(Cam::IObserver*, observer)                                                                                     \
    A(int, paramIndex)                                                                                               \
    A(int, paramType)                                                                                                \
    A(int, reason)                                                                                                   \
    A(bool, inherited)                                                                                               \
    A(bool, inheritable)
    MERROW_ATTRIBUTES(InheritableBaseBuilder_ATTRIBUTES);
};

// Registered names of the convert functions, kept while the library is loaded.
namespace InheritableConvertNames {
const char* DoubleFrom();
const char* DoubleTo();
const char* IntFrom();
const char* IntTo();
const char* TwoDFrom();
const char* TwoDTo();
} // namespace InheritableConvertNames

} // namespace VORN::CamBuilder
