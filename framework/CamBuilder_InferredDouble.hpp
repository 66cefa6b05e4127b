/*
 * Declares a double with two possible sources, inferred and user-defined, and the calls that
 * switch between them. The virtual setters keep value and presence flag in step, while the inline
 * ones each store a single field. Commit writes nothing, so the owner has to fetch the result
 * itself.
 */
#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InferredDoubleClassId;

// A double that its owner either infers or takes from the user; the owner reads and writes it.
class MERROW_API InferredDouble : public CamBaseBuilder {
    MERROW_OM_CLASS(InferredDouble);

public:
    char* ask_journal_class_name() override;
    // Writes nothing: the owner reads the values.
    void CommitToImpl() override {}

    // The inferred value while inferred, else the user's; 0 when that one is absent.
    virtual double GetValue();
    // Takes the value as the user's and leaves the inferred state; the inferred value stays
    // stored.
    virtual void SetValue(double value);
    virtual void SetInferred(bool inferred);
    // Leaves the inferred flag alone, so GetValue changes only if the builder is already inferred.
    virtual void SetInferredValue(double value);
    virtual void SetUserDefinedValue(double value);
    virtual void SetData(bool inferred, double inferredValue, double userDefinedValue);
    // Stores all five fields exactly as given. A value may come with its presence flag false:
    // (true, false, 2.5, false, 0) makes GetValue return 0 though 2.5 is stored.
    virtual void SetAllData(bool isInferred, bool hasInferredValue, double inferredValue, bool hasUserDefinedValue,
                            double userDefinedValue);

    bool IsInferred() const { return m_isInferred; }
    bool HasInferredValue() const { return m_hasInferredValue; }
    bool HasUserDefinedValue() const { return m_hasUserDefinedValue; }
    // The raw field, whatever the flags say; check HasInferredValue first to tell an absent value
    // from a real one.
    double GetInferredValue() const { return m_inferredValue; }
    double GetUserDefinedValue() const { return m_userDefinedValue; }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    // Changes the source without the copy that SetInferred makes: if the user value is absent,
    // clearing this flag makes GetValue return 0.
    void SetInferredFlag(bool inferred) { merrow::glue::Store(this, m_isInferred, inferred); }
    void SetHasInferredValue(bool has) { merrow::glue::Store(this, m_hasInferredValue, has); }
    void SetHasUserDefinedValue(bool has) { merrow::glue::Store(this, m_hasUserDefinedValue, has); }
    // Does not mark the value present; SetInferredValue does both.
    void SetPureInferredValue(double value) { merrow::glue::Store(this, m_inferredValue, value); }
    void SetPureUserDefinedValue(double value) { merrow::glue::Store(this, m_userDefinedValue, value); }

protected:
    InferredDouble(int a, void* b) : CamBaseBuilder(a, b) {}
    // Binds to the part of param; a null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Runs the form above first, so a null PARAM raises before any value is stored.
    void InitCreate(PARAM* param, bool isInferred, bool hasInferredValue, double inferredValue,
                    bool hasUserDefinedValue, double userDefinedValue);

private:
#define InferredDouble_ATTRIBUTES(A)                                                                                 \
    A(double, inferredValue)                                                                                         \
    A(double, userDefinedValue)                                                                                      \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, isInferred)                                                                                              \
    A(bool, hasInferredValue)                                                                                        \
    A(bool, hasUserDefinedValue)
    MERROW_ATTRIBUTES(InferredDouble_ATTRIBUTES);
};

class MERROW_API InferredDoubleFactory {
public:
    static InferredDouble* Create(PARAM* param);
    static InferredDouble* Create(PARAM* param, bool isInferred, bool hasInferredValue, double inferredValue,
                                  bool hasUserDefinedValue, double userDefinedValue);
};

} // namespace VORN::CamBuilder
