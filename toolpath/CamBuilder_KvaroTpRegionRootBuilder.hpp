#pragma once
#include "framework/CamBuilder_Export.hpp"
#include "kestrin/tp_topol.hpp"

namespace VORN::CamBuilder {

// Builder of a region node (one cut level): the level's sub-operation or event, or none.
class MERROW_API KvaroTpRegionRootBuilder : public Cam::TPBuilder {
public:
    explicit KvaroTpRegionRootBuilder(void* data = nullptr) : m_data(data) {}
    KvaroTpRegionRootBuilder(const KvaroTpRegionRootBuilder& other) = default;
    KvaroTpRegionRootBuilder& operator=(const KvaroTpRegionRootBuilder& other) = default;

    // Another region builder's data; any other builder changes nothing.
    KvaroTpRegionRootBuilder& operator=(const Cam::ITPBuilder& other) override;
    Cam::ITPBuilder* Clone() const override { return new KvaroTpRegionRootBuilder(*this); }
    const char* GetName() const override { return "Level"; }
    void* GetData() const { return m_data; }

private:
    void* m_data;
};

} // namespace VORN::CamBuilder
