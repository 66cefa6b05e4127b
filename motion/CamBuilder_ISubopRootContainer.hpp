#pragma once
#include "corvane/subop.hpp"
#include "framework/CamBuilder_Export.hpp"

class CUTTER;
class PATH_entity;

namespace VORN::CamBuilder {

// The root of an operation's sub-operation tree. Its own bodies raise 580203: a root class implements them.
class MERROW_API ISubopRootContainer : public Cam::ISubopContainer {
public:
    ~ISubopRootContainer() override = default;
    virtual PATH_entity* GetPath() const;
    virtual CUTTER* GetCutter() const;
    // The copy as a sub-operation.
    virtual Cam::ISubop* CopySubop(Cam::ISubop* subop);
    virtual bool SupportRounding();
};

} // namespace VORN::CamBuilder
