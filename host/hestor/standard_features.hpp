#pragma once
// Standard machining features of hole making: holes and bosses, plain or threaded, linked to the model entities
// that form them, each with its coordinate system and its attributes; the factories that make them and their
// sets, and the utilities that compare and empty sets.
#include "feature_attributes.hpp"
#include "feature_set.hpp"

#include <vector>

class PARAM;

namespace Cam {

// The model entities of a feature, in order.
class HOST_API IFeatureLink {
public:
    virtual ~IFeatureLink() = default;
    virtual int AskEntityCount() const = 0;
    // An index outside the list raises 580100.
    virtual tag_t AskEntity(int index) const = 0;
    // Undo-logged; journal "IFeatureLink::AddEntity(<feature>, <entity>)".
    virtual void AddEntity(tag_t entity) = 0;
};
// Each attribute getter answers null when the feature lacks that attribute.
class HOST_API IFeatureHole {
public:
    virtual ~IFeatureHole() = default;
    virtual IAttribute* GetDepth() = 0;
    virtual IAttribute* GetDiameter() = 0;
};
class HOST_API IFeatureBoss {
public:
    virtual ~IFeatureBoss() = default;
    virtual IAttribute* GetHeight() = 0;
    virtual IAttribute* GetDiameter() = 0;
};
class HOST_API IFeatureThread {
public:
    virtual ~IFeatureThread() = default;
    virtual IAttribute* GetPitch() = 0;
    virtual IAttribute* GetForm() = 0;
    virtual IAttribute* GetThreadLength() = 0;
    virtual IAttribute* GetMajorDiameter() = 0;
    virtual IAttribute* GetMinorDiameter() = 0;
    virtual IAttribute* GetRotation() = 0;
    virtual IAttribute* GetTapered() = 0;
    virtual IAttribute* GetStatus() = 0;
    virtual IAttribute* GetUserDefinedForm() = 0;
    virtual IAttribute* GetSize() = 0;
    virtual IAttribute* GetStandard() = 0;
    virtual IAttribute* GetRadialEngage() = 0;
};
// The direction sense of a hole: 0 none, 1 or 2.
class HOST_API IFeatureStandard {
public:
    enum SenseType : int {};
    virtual ~IFeatureStandard() = default;
    virtual SenseType GetSense() const = 0;
    // Undo-logged.
    virtual void SetSense(SenseType sense) = 0;
};
// A hole through the part.
class HOST_API IFeatureHoleThrough {
public:
    virtual ~IFeatureHoleThrough() = default;
};

// A feature linked to entities ("VORN::Cam::StandardFeature"), neither hole nor boss; the kinds below derive from
// it. It owns its coordinate system (on a transform, at the absolute origin when made) and its attributes.
class HOST_API StandardFeature : public Feature, public IFeatureLink {
public:
    StandardFeature(int a, void* b) : Feature(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_csysAttId, m_entitiesAttId, m_attributesAttId, m_senseAttId;

    CSYSTEM* AskCoordinateSystem() const override;
    int AskEntityCount() const override { return m_entities.size(); }
    tag_t AskEntity(int index) const override;
    void AddEntity(tag_t entity) override;
    // Its attribute of that name; null when it has none.
    FeatureAttribute* Attribute(FeatureAttributeName name) const;
    int AskAttributeCount() const { return m_attributes.size(); }
    FeatureAttribute* AskAttribute(int index) const { return m_attributes[index]; }

    // Attributes, public for the registration rows.
    VORN::OM::Ref<VORN::OM::Object> m_csys;
    VORN::OM::Vla<tag_t> m_entities;
    VORN::OM::RefVla<FeatureAttribute> m_attributes;
    int m_sense = 0;
};

class HOST_API HoleFeature : public StandardFeature, public IFeatureHole, public IFeatureStandard {
public:
    HoleFeature(int a, void* b) : StandardFeature(a, b) {}
    static int ClassId;
    IAttribute* GetDepth() override { return Attribute(FeatureAttributeName::Depth); }
    IAttribute* GetDiameter() override { return Attribute(FeatureAttributeName::Diameter); }
    SenseType GetSense() const override { return static_cast<SenseType>(m_sense); }
    void SetSense(SenseType sense) override;
};

class HOST_API BossFeature : public StandardFeature, public IFeatureBoss {
public:
    BossFeature(int a, void* b) : StandardFeature(a, b) {}
    static int ClassId;
    IAttribute* GetHeight() override { return Attribute(FeatureAttributeName::Height); }
    IAttribute* GetDiameter() override { return Attribute(FeatureAttributeName::Diameter); }
};

// The thread attributes of a threaded kind.
class HOST_API ThreadAttributes : public IFeatureThread {
public:
    IAttribute* GetPitch() override { return Of(FeatureAttributeName::Pitch); }
    IAttribute* GetForm() override { return Of(FeatureAttributeName::Form); }
    IAttribute* GetThreadLength() override { return Of(FeatureAttributeName::ThreadLength); }
    IAttribute* GetMajorDiameter() override { return Of(FeatureAttributeName::MajorDiameter); }
    IAttribute* GetMinorDiameter() override { return Of(FeatureAttributeName::MinorDiameter); }
    IAttribute* GetRotation() override { return Of(FeatureAttributeName::Rotation); }
    IAttribute* GetTapered() override { return Of(FeatureAttributeName::Tapered); }
    IAttribute* GetStatus() override { return Of(FeatureAttributeName::Status); }
    IAttribute* GetUserDefinedForm() override { return Of(FeatureAttributeName::UserDefinedForm); }
    IAttribute* GetSize() override { return Of(FeatureAttributeName::Size); }
    IAttribute* GetStandard() override { return Of(FeatureAttributeName::Standard); }
    IAttribute* GetRadialEngage() override { return Of(FeatureAttributeName::RadialEngage); }

protected:
    virtual IAttribute* Of(FeatureAttributeName name) = 0;
};

class HOST_API ThroughHoleFeature : public HoleFeature, public IFeatureHoleThrough {
public:
    ThroughHoleFeature(int a, void* b) : HoleFeature(a, b) {}
    static int ClassId;
};
class HOST_API ThreadedHoleFeature : public HoleFeature, public ThreadAttributes {
public:
    ThreadedHoleFeature(int a, void* b) : HoleFeature(a, b) {}
    static int ClassId;

protected:
    IAttribute* Of(FeatureAttributeName name) override { return Attribute(name); }
};
class HOST_API ThroughThreadedHoleFeature : public ThreadedHoleFeature, public IFeatureHoleThrough {
public:
    ThroughThreadedHoleFeature(int a, void* b) : ThreadedHoleFeature(a, b) {}
    static int ClassId;
};
class HOST_API ThreadedBossFeature : public BossFeature, public ThreadAttributes {
public:
    ThreadedBossFeature(int a, void* b) : BossFeature(a, b) {}
    static int ClassId;

protected:
    IAttribute* Of(FeatureAttributeName name) override { return Attribute(name); }
};

// Each call answers null when a test asks (HOST_fail_feature_call with the call's name, saltra).
class HOST_API StandardFeatureFactory {
public:
    // A new feature with all the attributes of its kind, holding nothing, linked to nothing: 0 threaded through
    // hole, 1 threaded blind hole, 2 threaded boss, 3 through hole, 4 blind hole, 5 boss; null for another type.
    // Journal "Cam::StandardFeatureFactory::MakeFeature(<type>, <new>)"; call name
    // "Cam::StandardFeatureFactory::MakeFeature".
    static IFeature* MakeFeature(int type, PARAM* param);
};
class HOST_API StandardFeatureSetFactory {
public:
    // A new, empty feature set; journal "Cam::StandardFeatureSetFactory::MakeFeatureList(<param>, <set>)"; call
    // name "Cam::StandardFeatureSetFactory::MakeFeatureList".
    static IFeatureSetMutator* MakeFeatureList(PARAM* param);
};

class HOST_API FeatureContainerUtils {
public:
    // Same features in the same order (kind, entities, coordinate system, sense, attributes) and the same set
    // attributes. Two nulls are equal; null and a set are not.
    static bool IsEqual(IFeatureSet* first, IFeatureSet* second);
    // Takes every feature out of the set (undo-logged); a standard feature no other set holds then goes.
    // Journal "Cam::FeatureContainerUtils::EraseFeatures(<set>)".
    static void EraseFeatures(IFeatureSet* set);
    // Deletes the set's own attributes; journal "Cam::FeatureContainerUtils::EraseAttributes(<set>)".
    static void EraseAttributes(IFeatureSet* set);
};

} // namespace Cam

// Test surface. A feature linked to entities that is neither hole nor boss.
HOST_API Cam::StandardFeature* HOST_create_linked_feature();
// Deletes the feature's attribute of that name, so that the feature lacks it.
HOST_API void HOST_drop_feature_attribute(Cam::StandardFeature* feature, Cam::FeatureAttributeName name);
// Replaces it by one of another value type, holding nothing.
HOST_API Cam::FeatureAttribute* HOST_retype_feature_attribute(Cam::StandardFeature* feature,
                                                              Cam::FeatureAttributeName name,
                                                              Cam::FeatureValueType type);
