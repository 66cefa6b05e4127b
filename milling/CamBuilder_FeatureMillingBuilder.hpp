/*
 * Declares the feature milling operation builder, its enum types and its factory. Settings live in
 * attributes: plain numbers kept as the PARAM's items hold them, and owned value builders for the
 * items that can be inherited. A caller changes them through the accessors, and nothing reaches
 * the PARAM until CommitImpl, which validates first unless told to skip that. ResetData loads from
 * the PARAM again, dropping uncommitted plain values and retiring most value builders.
 */
#pragma once
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"

class PARAM;
struct PARAM_set_machining_data_s;

// 1: automatic engage and retract (item 214 = 1); 0: any other.
enum JA_FEATURE_MILLING_BUILDER_engret_auto_type_types : int {};
// Item 304 holds 0 for 3, 2 for 1, 3 for 2 and 1 for 0.
enum JA_FEATURE_MILLING_BUILDER_transfer_method_types : int {};
// Item 218 holds 2 for 1, 3 for 2 and 1 for 0.
enum JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types : int {};
// As item 230 holds it.
enum JA_FEATURE_MILLING_BUILDER_cutter_compensation_types : int {};

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int FeatureMillingBuilderClassId;

// Feature milling: hole diameters, maximum depth, automatic engage and retract, transfer, clearances, ramp and
// cutter compensation, held by the operation itself. It makes no geometry of its own.
class MERROW_API FeatureMillingBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(FeatureMillingBuilder);

public:
    // Gives 0 for a stored number that is neither 0 nor 1, although validate_nothrow refuses that
    // number.
    virtual JA_FEATURE_MILLING_BUILDER_engret_auto_type_types GetEngretAutoType();
    // Anything but 1 is stored as 0, so a value set here cannot fail the range check.
    virtual void SetEngretAutoType(JA_FEATURE_MILLING_BUILDER_engret_auto_type_types type);
    // Translates the stored item on each call; a number outside 0 to 3 reads as 0, just as item 1
    // does.
    virtual JA_FEATURE_MILLING_BUILDER_transfer_method_types GetTransferMethod();
    // Stores the item's number, not the caller's: 3 is kept as 0. An unknown method is kept as 1,
    // which reads back as 0.
    virtual void SetTransferMethod(JA_FEATURE_MILLING_BUILDER_transfer_method_types method);
    // A stored number other than 2 or 3 reads as 0.
    virtual JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types GetEngAutoRampMethod();
    // An unknown method is stored as 1, which reads back as 0.
    virtual void SetEngAutoRampMethod(JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types method);
    // Handed over as stored, with no range check here or in this class's validation.
    virtual JA_FEATURE_MILLING_BUILDER_cutter_compensation_types GetCutcomType();
    // Type 1 is the one that makes validation check the compensation angle and distance.
    virtual void SetCutcomType(JA_FEATURE_MILLING_BUILDER_cutter_compensation_types type);

    char* ask_journal_class_name() override;
    // Returns 0, or the code of the first failure: the base class is asked first, then this
    // class's own values, then the stepover.
    int validate_nothrow() override;
    // Returns the PARAM's tag, or NULL_TAG if there is no PARAM and validation was skipped.
    tag_t CommitImpl() override;
    // Runs this class's InitCreate again. The engage, retract, clearance and ramp values are made anew; the
    // ones they replace stay usable until this builder goes.
    void ResetData() override;
    // The depth per cut goes to the maximum depth.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    // Destroys the retired builders as well, so pointers kept from before a ResetData end here
    // too.
    void cascade_destroy() override;

    // This builder, the predrill diameter and the maximum depth survive ResetData as the same
    // objects, bound to the PARAM again.
    InheritableDoubleBuilder* GetHoleDiamBuilder() const;
    InheritableDoubleBuilder* GetPredrillHoleDiamBuilder() const;
    InheritableDoubleBuilder* GetMaxDepthBuilder() const;
    // From here to the minimum ramp length, ResetData puts a new object in each slot. An older
    // pointer can still be used, but edits made through it are no longer committed, since
    // CommitImpl goes through the getters.
    InheritableDoubleBuilder* GetEngretAutoRadiusBuilder() const;
    InheritableDoubleBuilder* GetEngretAutoActiveRangeBuilder() const;
    InheritableDoubleBuilder* GetEngretAutoOverlapBuilder() const;
    InheritableDoubleBuilder* GetRetAutoDistBuilder() const;
    InheritableDoubleBuilder* GetClrHorizBuilder() const;
    InheritableDoubleBuilder* GetClrVertBuilder() const;
    InheritableDoubleBuilder* GetClrMinBuilder() const;
    InheritableDoubleBuilder* GetEngAutoRampAngleBuilder() const;
    InheritableDoubleBuilder* GetEngAutoHelicalDiameterBuilder() const;
    InheritableDoubleBuilder* GetEngAutoMinRampLengthBuilder() const;
    double GetCutcomDist() const { return m_cutcomDist; }
    // Stored unchecked. Under compensation type 1, validation refuses a distance below zero, with
    // a slack of 1e-10, as 3775035.
    void SetCutcomDist(double distance) { merrow::glue::StoreValue(this, m_cutcomDist, distance); }
    // Degrees.
    double GetCutcomAngle() const { return m_cutcomAngle; }
    // Stored unchecked. Under compensation type 1, validation accepts -360 to 360 and returns
    // 3775034 for the rest.
    void SetCutcomAngle(double angle) { merrow::glue::StoreValue(this, m_cutcomAngle, angle); }

protected:
    // Only passes its arguments on; the settings are loaded by InitCreate.
    FeatureMillingBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    // The hole diameters and the maximum depth: bound again to the PARAM, or made.
    void Rebind(InheritableDoubleBuilder* existing, const OM::AttributeId& att, PARAM* param, int index);

// Each entry gives a member with the prefix m_, and InitCreate names the slots by the matching
// identifiers ending in AttId, so renaming an entry means changing the .cpp too. The three int
// entries for engage type, transfer and ramp method hold item numbers, not the enum values callers
// pass: transfer method 1 is held as 2.
#define FeatureMillingBuilder_ATTRIBUTES(A)                                                                          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holeDiamBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, predrillHoleDiamBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutlevMaxDepthBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, engretAutoType)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engretAutoRadiusBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engretAutoActiveRangeBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engretAutoOverlapBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, retAutoDistBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, transferMethod)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, clrHorizBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, clrVertBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, clrMinBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, engAutoRampMethod)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engAutoRampAngleBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engAutoHelicalDiameterBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engAutoMinRampLengthBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, cutcomType)                                                                                               \
    A(double, cutcomDist)                                                                                            \
    A(double, cutcomAngle)
    MERROW_ATTRIBUTES(FeatureMillingBuilder_ATTRIBUTES);
// Names m_retired, declared by hand below, since it is not in the attribute list above.
#define FeatureMillingBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FeatureMillingBuilder_KEPT);

    // Not an attribute: the value builders a later InitCreate replaced. A caller may still hold one; each goes
    // with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API FeatureMillingBuilderFactory {
public:
    // The constructor is protected, so code outside the class family gets its builder here.
    static FeatureMillingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
