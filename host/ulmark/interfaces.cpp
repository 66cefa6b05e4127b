/*
 * Supplies interface objects by name, from one registry for journalled and one for unjournalled
 * use. A static initialiser fills both, and the lookups at the end read them. The interfaces take
 * tags, and those that work on objects resolve them at each call. Journalled methods write their
 * record only while the journal is on, then do the work. Listed objects and feature calls are also
 * kept in two lists that the reset hook empties.
 */
#include "interfaces.hpp"
#include "corvane/cam_object.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/list.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {
// A name may stand for a journalled and an unjournalled interface at once ("ObjectList").
std::unordered_map<std::string, ZELTA::Interface*>& interfacesRegistry(bool journalled)
{
    // Slot 0 holds the unjournalled interfaces and slot 1 the journalled ones. The maps are
    // created on first use, so registration during static initialisation works in whatever order
    // it runs, and they are never deleted.
    static auto* r = new std::unordered_map<std::string, ZELTA::Interface*>[2];
    return r[journalled ? 1 : 0];
}

std::vector<tag_t>& listed()
{
    static auto* l = new std::vector<tag_t>;
    return *l;
}
std::vector<std::string>& featureCalls()
{
    static auto* c = new std::vector<std::string>;
    return *c;
}

// The interface registry is left out on purpose of this reset: registration below runs once at
// start-up, so cleared entries would not come back.
HOST_RESET_HOOK([] {
    listed().clear();
    featureCalls().clear();
});

// Gives null for a tag that leads to no object or to one that isn't a PARAM.
PARAM* camObject(tag_t tag)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId) ? static_cast<PARAM*>(o) : nullptr;
}

class Information : public IInformation {
public:
    void ListObjects(int count, const tag_t* objects) override
    {
        // A null array or a count of 0 or less lists nothing. Each object gets its own journal
        // record, so a count of 2 writes two.
        for (int i = 0; i < count && objects; ++i) {
            if (HOST_journal_on())
                HOST_journal_record({"Information.ListObjects", "", 0, -1, std::to_string(objects[i])});
            listed().push_back(objects[i]);
        }
    }
};

class KvaroObject : public IKVAROObject {
public:
    void SetName(tag_t object, const TEXT_s* name) override
    {
        PARAM* p = camObject(object);
        // Recorded before the rename, so the entry holds the old name beside the new one: renaming
        // MILL to ROUGH records both. A tag that isn't a PARAM is still recorded, with an empty
        // old name, but nothing is renamed.
        if (HOST_journal_on())
            HOST_journal_record({"IKVAROObject.SetName", p ? CAM_object_ask_name(p) : "", 0, -1, TEXT_ask_utf8(name)});
        if (p)
            CAM_object_set_name(p, TEXT_ask_utf8(name));
    }
};

class ObjectList : public IObjectList {
public:
    tag_t GetObject(tag_t list, int index) override
    {
        VORN::OM::Object* element = listOf(list, __LINE__)->element(index);
        return element ? element->GetObjectTag() : NULL_TAG;
    }
    void SetUp(tag_t list) override { listOf(list, __LINE__)->SetDeleteListItemsInDestructor(true); }
    int GetCount(tag_t list) override { return listOf(list, __LINE__)->count(); }
    void RemoveObject(tag_t list, tag_t object) override
    {
        UICOMPJA_list* l = listOf(list, __LINE__);
        int index = l->index_of(TAG_ask_pointer_of_tag(object));
        // An object that isn't in the list has a negative index, and the call does nothing.
        if (index >= 0)
            l->erase(index, !l->m_keepItems);
    }
    void AppendObject(tag_t list, tag_t object) override
    {
        UICOMPJA_list* l = listOf(list, __LINE__);
        l->append(objectOf(object));
    }
    void Empty(tag_t list) override
    {
        UICOMPJA_list* l = listOf(list, __LINE__);
        l->clear(!l->m_keepItems);
    }
    void SetObjects(tag_t list, int count, const tag_t* objects) override
    {
        UICOMPJA_list* l = listOf(list, __LINE__);
        // All tags are resolved before the list is touched, so a dead tag raises while the old
        // content is still whole.
        std::vector<VORN::OM::Object*> next;
        for (int i = 0; i < count && objects; ++i)
            next.push_back(objectOf(objects[i]));
        // Runs from the end, so erasing an item doesn't shift those still to be visited.
        for (int i = l->count() - 1; i >= 0; --i) {
            bool stays = std::find(next.begin(), next.end(), l->element(i)) != next.end();
            // An item that is also in the new set is erased with false because it is appended
            // again below. Replacing A, B, C by C, D passes false for C, and for A and B true
            // unless m_keepItems is set.
            l->erase(i, !stays && !l->m_keepItems);
        }
        for (VORN::OM::Object* o : next)
            l->append(o);
    }

private:
    // Turns a tag without an object into an error, so null never gets into a list.
    static VORN::OM::Object* objectOf(tag_t tag)
    {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
        if (!o)
            VORN::OM::ThrowDeletedTagError(tag);
        return o;
    }
    // The line is the caller's, so an error names the operation that was given the wrong tag and
    // not this helper.
    static UICOMPJA_list* listOf(tag_t list, int line)
    {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(list);
        if (!o || !VORN::OM::IsSubClass(o->GetClassId(), UICOMPJA_list::ClassId))
            ERROR_raise("interfaces", line, VORN::OM::ErrorWrongClass, "Tag %u is not an object list.", list);
        return static_cast<UICOMPJA_list*>(o);
    }
};

// The journalled face of the same lists: each call recorded as "ObjectList.<Operation>" with the list's tag and
// the call's values, then done as the unjournalled one does.
class JournalledObjectList : public IObjectList {
public:
    tag_t GetObject(tag_t list, int index) override
    {
        // The record comes before the work, here and in the methods below, so a call that then
        // raises is in the journal as well.
        record("GetObject", list, std::to_string(index));
        return m_lists.GetObject(list, index);
    }
    void SetUp(tag_t list) override
    {
        record("SetUp", list, "");
        m_lists.SetUp(list);
    }
    int GetCount(tag_t list) override
    {
        record("GetCount", list, "");
        return m_lists.GetCount(list);
    }
    void RemoveObject(tag_t list, tag_t object) override
    {
        record("RemoveObject", list, std::to_string(object));
        m_lists.RemoveObject(list, object);
    }
    void AppendObject(tag_t list, tag_t object) override
    {
        record("AppendObject", list, std::to_string(object));
        m_lists.AppendObject(list, object);
    }
    void Empty(tag_t list) override
    {
        record("Empty", list, "");
        m_lists.Empty(list);
    }
    void SetObjects(tag_t list, int count, const tag_t* objects) override
    {
        // Only the number of objects is journalled, not their tags.
        record("SetObjects", list, std::to_string(count));
        m_lists.SetObjects(list, count, objects);
    }

private:
    static void record(const char* operation, tag_t list, const std::string& value)
    {
        if (HOST_journal_on())
            HOST_journal_record({std::string("ObjectList.") + operation, std::to_string(list), 0, -1, value});
    }
    // Called directly, not through the registry. It holds no data of its own, so both faces act on
    // the same lists.
    ObjectList m_lists;
};

class FeaturesFeature : public IFeaturesFeature {
public:
    void Highlight(tag_t volume, int mode) override
    {
        add("Highlight", std::to_string(volume) + ", " + std::to_string(mode));
    }
    void Register(tag_t volume) override { add("Register", std::to_string(volume)); }

private:
    // The call is kept whether or not the journal is on. Highlight with volume 12 and mode 1 is
    // kept as "Highlight(12, 1)", while the journal gets the operation name and "12, 1"
    // separately.
    static void add(const char* operation, const std::string& arguments)
    {
        if (HOST_journal_on())
            HOST_journal_record({std::string("Features.Feature.") + operation, "", 0, -1, arguments});
        featureCalls().push_back(std::string(operation) + "(" + arguments + ")");
    }
};

// The constant exists to run the registrations during static initialisation. ObjectList is entered
// twice, and the flag decides which object a lookup finds.
const bool g_interfacesRegistered = [] {
    ZELTA::ClassInitializer::RegisterInterface("Information", true, new Information);
    ZELTA::ClassInitializer::RegisterInterface("IKVAROObject", true, new KvaroObject);
    ZELTA::ClassInitializer::RegisterInterface("ObjectList", false, new ObjectList);
    ZELTA::ClassInitializer::RegisterInterface("ObjectList", true, new JournalledObjectList);
    ZELTA::ClassInitializer::RegisterInterface("Features.Feature", true, new FeaturesFeature);
    return true;
}();

ZELTA::Interface* lookup(const char* name, bool journalled)
{
    if (!name)
        return nullptr;
    auto& registry = interfacesRegistry(journalled);
    // Uses find so that an unknown name gives null and doesn't add an empty entry.
    auto it = registry.find(name);
    return it != registry.end() ? it->second : nullptr;
}
} // namespace

namespace ZELTA {
Interface* ClassInitializer::GetJournalledInterface(const char* name) { return lookup(name, true); }
Interface* ClassInitializer::GetUnjournalledInterface(const char* name) { return lookup(name, false); }
void ClassInitializer::RegisterInterface(const char* name, bool journalled, Interface* object)
{
    // A null name or object is ignored. A second registration under the same name and flag
    // replaces the first without deleting it.
    if (name && object)
        interfacesRegistry(journalled)[name] = object;
}
} // namespace ZELTA

// Both accessors return the live lists, so a caller that needs the content after a reset must copy
// it.
const std::vector<tag_t>& HOST_listed_objects() { return listed(); }
const std::vector<std::string>& HOST_features_feature_calls() { return featureCalls(); }
