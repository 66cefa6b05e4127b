#pragma once
// The automation layer: interfaces looked up by name. Calls through a journalled interface are recorded
// in the host journal as "<Interface>.<Operation>".
#include "dostrel/om.hpp"
#include "dostrel/text.hpp"

#include <string>
#include <vector>

namespace ZELTA {

class HOST_API Interface {
public:
    virtual ~Interface() = default;
};

class HOST_API ClassInitializer {
public:
    // Null for a name that is not known.
    static Interface* GetJournalledInterface(const char* name);
    static Interface* GetUnjournalledInterface(const char* name);
    // Host libraries make their interfaces known; the registry keeps them for the life of the process.
    static void RegisterInterface(const char* name, bool journalled, Interface* object);
};

} // namespace ZELTA

// "Information": lists objects in the listing window.
class HOST_API IInformation : public ZELTA::Interface {
public:
    virtual void ListObjects(int count, const tag_t* objects) = 0;
};

// "IKVAROObject": operations on one CAM object given by its tag.
class HOST_API IKVAROObject : public ZELTA::Interface {
public:
    // Gives the CAM object the name; nothing for a tag that is no CAM object.
    virtual void SetName(tag_t object, const TEXT_s* name) = 0;
};

// "ObjectList" (unjournalled): the elements of an object list (kelmora's UICOMPJA_list) given by its tag.
class HOST_API IObjectList : public ZELTA::Interface {
public:
    // The tag of the element at the index; an index outside the list raises 580100, a tag that is no list 580106.
    virtual tag_t GetObject(tag_t list, int index) = 0;
    // Makes the list ready for builders: it deletes its elements with itself.
    virtual void SetUp(tag_t list) = 0;
    virtual int GetCount(tag_t list) = 0;
    // Takes the first element that is the object out of the list, and deletes it when the list deletes its
    // elements; nothing when the object is no element. The elements behind it move up.
    virtual void RemoveObject(tag_t list, tag_t object) = 0;
    // Appends the object (a tag that names no object raises the deleted-tag error).
    virtual void AppendObject(tag_t list, tag_t object) = 0;
    // Takes every element out, deleting them when the list deletes its elements, as its destruction would.
    virtual void Empty(tag_t list) = 0;
    // The elements become the count objects, in order: an element left out goes as Empty takes it; a tag that
    // names no object raises the deleted-tag error before the list changes.
    virtual void SetObjects(tag_t list, int count, const tag_t* objects) = 0;
};

// "Features.Feature": operations on the volume of a feature given by its tag. Each call is recorded, and
// journalled as "Features.Feature.Highlight(<tag>, <mode>)" and "Features.Feature.Register(<tag>)".
class HOST_API IFeaturesFeature : public ZELTA::Interface {
public:
    virtual void Highlight(tag_t volume, int mode) = 0;
    // Makes a volume just made known to the automation layer.
    virtual void Register(tag_t volume) = 0;
};

// Test surface: the objects listed so far, in order.
HOST_API const std::vector<tag_t>& HOST_listed_objects();
// The calls through "Features.Feature" so far, in order, as "Highlight(<tag>, <mode>)" and "Register(<tag>)".
HOST_API const std::vector<std::string>& HOST_features_feature_calls();
