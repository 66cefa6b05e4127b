#pragma once
// Features, feature sets and the in-process features of operations: what cut volumes edit. A machining
// feature (NCFEAT) is a Cam::Feature; an in-process feature wraps one for one operation and carries its stocks.
#include "dostrel/om.hpp"
#include "feature_attributes.hpp"

#include <array>
#include <vector>

class CSYS;
using CSYSTEM = CSYS;
class FEATURE_RECORD;
class OPR;
class PARAM;

namespace Cam {

// A member of a feature set; reached from a tag by a run-time cast of the object.
class HOST_API IFeature {
public:
    virtual ~IFeature() = default;
    // The feature's coordinate system; null for one without (the features of cut volumes).
    virtual CSYSTEM* AskCoordinateSystem() const { return nullptr; }
};

// A feature of the model: its volume (a feature record, or none) and its axis.
class HOST_API Feature : public VORN::OM::TaggedObject, public IFeature {
public:
    Feature(int a, void* b) : VORN::OM::TaggedObject(a, b), m_axisPoint{0, 0, 0}, m_axisVector{0, 0, 1} {}
    static int ClassId;
    static VORN::OM::AttributeId m_volumeAttId, m_axisPointAttId, m_axisVectorAttId;

    FEATURE_RECORD* GetVolume() const;
    // Undo-logged.
    void SetVolume(FEATURE_RECORD* volume);

    // Attributes, public for the registration rows. The axis is (0, 0, 0) and (0, 0, 1) on a new feature.
    VORN::OM::Ref<FEATURE_RECORD> m_volume;
    double m_axisPoint[3];
    double m_axisVector[3];
};

class HOST_API IInProcessFeature {
public:
    virtual ~IInProcessFeature() = default;
    // The machining feature it wraps; null once that is gone.
    virtual IFeature* GetMachiningFeature() const = 0;
    virtual double GetFloorStock() const = 0;
    virtual double GetWallStock() const = 0;
    // Undo-logged; journalled as "IInProcessFeature::SetFloorStock(<tag>, <value>)" and the wall form.
    virtual void SetFloorStock(double stock) = 0;
    virtual void SetWallStock(double stock) = 0;
    // What to log for update when it changed: the feature itself.
    virtual VORN::OM::Object* GetObjectToUpdate() = 0;
    // Refers to the operation from now on (undo-logged); journalled as "IInProcessFeature::Attach(<tag>, O)".
    virtual void Attach(OPR* operation) = 0;
    // The wrapped feature's axis, as it was when this feature was made.
    virtual void AskAxisVector(double vector[3]) const = 0;
    virtual void AskAxisPoint(double point[3]) const = 0;
};

extern HOST_API int InProcessFeatureClassId;

// An in-process feature ("VORN::Cam::InProcessFeature"); its volume is the wrapped feature's at creation.
class HOST_API InProcessFeature : public Feature, public IInProcessFeature {
public:
    InProcessFeature(int a, void* b) : Feature(a, b), m_floorStock(0), m_wallStock(0) {}
    static int& ClassId;
    static VORN::OM::AttributeId m_featureAttId, m_operationAttId, m_floorStockAttId, m_wallStockAttId;

    IFeature* GetMachiningFeature() const override;
    double GetFloorStock() const override { return m_floorStock; }
    double GetWallStock() const override { return m_wallStock; }
    void SetFloorStock(double stock) override;
    void SetWallStock(double stock) override;
    VORN::OM::Object* GetObjectToUpdate() override { return this; }
    void Attach(OPR* operation) override;
    void AskAxisVector(double vector[3]) const override;
    void AskAxisPoint(double point[3]) const override;
    // The operation it is attached to, null for none.
    OPR* AskOperation() const;

    // Attributes, public for the registration rows.
    VORN::OM::Ref<Feature> m_feature;
    VORN::OM::Ref<OPR> m_operation;
    double m_floorStock;
    double m_wallStock;
};

class HOST_API IFeatureSet {
public:
    virtual ~IFeatureSet() = default;
    virtual int AskFeatureCount() const = 0;
    // Null for a member that is gone; an index outside the set raises 580100.
    virtual IFeature* AskFeature(int index) const = 0;
};

// The same set, writable. Both edits are undo-logged and journalled: "IFeatureSetMutator::AddFeature(<set>,
// <feature>)" and "IFeatureSetMutator::RemoveFeature(<set>, <feature>)".
class HOST_API IFeatureSetMutator {
public:
    virtual ~IFeatureSetMutator() = default;
    virtual void AddFeature(IFeature* feature) = 0;
    // Takes the feature out (its first place); nothing for a feature not in the set. The feature stays.
    virtual void RemoveFeature(IFeature* feature) = 0;
    // A set-level attribute: the set keeps a copy of a FeatureAttribute, and nothing of another attribute.
    // Journal "IFeatureSetMutator::AddAttribute(<set>, <copy>)".
    virtual void AddAttribute(IAttribute* attribute) = 0;
};

// A feature set ("VORN::Cam::FeatureSet"): its members in order, by reference.
class HOST_API FeatureSet : public VORN::OM::TaggedObject, public IFeatureSet, public IFeatureSetMutator {
public:
    FeatureSet(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_featuresAttId, m_attributesAttId;

    int AskFeatureCount() const override { return m_features.size(); }
    IFeature* AskFeature(int index) const override;
    void AddFeature(IFeature* feature) override;
    void RemoveFeature(IFeature* feature) override;
    void AddAttribute(IAttribute* attribute) override;
    // The set-level attributes, which it owns.
    int AskAttributeCount() const { return m_attributes.size(); }
    FeatureAttribute* AskAttribute(int index) const { return m_attributes[index]; }

    // Attributes, public for the registration rows.
    VORN::OM::RefVla<Feature> m_features;
    VORN::OM::RefVla<FeatureAttribute> m_attributes;
};

// Each factory call answers null when a test asks (HOST_fail_feature_call with the call's name, saltra).
class HOST_API InProcessFeatureSetFactory {
public:
    // A new, empty set in the object's part; journal "Cam::InProcessFeatureSetFactory::Create(<owner>, <set>)".
    // Call name "Cam::InProcessFeatureSetFactory::Create".
    static IFeatureSetMutator* Create(VORN::OM::TaggedObject* owner);
    // A new in-process feature wrapping the feature, with stocks 0, not attached; journal
    // "Cam::InProcessFeatureSetFactory::CreateFeature(<feature>, O, <new>)". Null for a feature that is no
    // Cam::Feature. Call name "Cam::InProcessFeatureSetFactory::CreateFeature".
    static IInProcessFeature* CreateFeature(IFeature* feature, OPR* operation);
};

class HOST_API MachiningFeature {
public:
    // A new volume record for the feature (it does not set it); journal "Cam::MachiningFeature::Create(<feature>,
    // <record>)". Call name "Cam::MachiningFeature::Create".
    static FEATURE_RECORD* Create(const IFeature* feature, PARAM* param);
};

} // namespace Cam

// Test surface. A set of these features (own class Cam::FeatureSet), no journal.
HOST_API Cam::FeatureSet* HOST_create_feature_set(const std::vector<Cam::Feature*>& features);
// The feature's axis: a point and a vector (undo-logged).
HOST_API void HOST_set_feature_axis(Cam::Feature* feature, std::array<double, 3> point, std::array<double, 3> vector);
// New in-process features wrapping the feature (null: any feature) take these stocks and this axis in place of 0 and
// the wrapped feature's axis; one given for the feature wins over one for any. Until the host reset.
struct HOST_InProcessFeatureScript {
    double floorStock = 0;
    double wallStock = 0;
    std::array<double, 3> axisPoint{0, 0, 0};
    std::array<double, 3> axisVector{0, 0, 1};
};
HOST_API void HOST_script_in_process_features(const HOST_InProcessFeatureScript& script,
                                              const Cam::Feature* wrapped = nullptr);
