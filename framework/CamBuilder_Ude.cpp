/*
 * Presents a path event as an editable list of typed parameters and writes the edits back on
 * commit. UpdateData fills the list from the event and leaves out parameters whose type character
 * has no builder; the commit and its refusal check walk the event with the same omission, which
 * keeps list positions and event positions paired. A builder made from a marker has no list and
 * carries at most a load-tool flag, kept in a PARAM. Access by index runs through GetParameter and
 * mostly through Typed, which raise instead of casting to a wrong class. GetUdeInfo renders the
 * current values as one line of text.
 */
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameterBoolean.hpp"
#include "framework/CamBuilder_UdeParameterDouble.hpp"
#include "framework/CamBuilder_UdeParameterInteger.hpp"
#include "framework/CamBuilder_UdeParameterOption.hpp"
#include "framework/CamBuilder_UdeParameterString.hpp"
#include "framework/CamBuilder_UdeParameterTag.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "wendal/wcs.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr const char* kUdeToolChangeMarker = "Tool_Change_Marker";
// The PARAM item that fills the output-load-tool flag when a marker is read and receives it again
// at commit.
constexpr int kUdeLoadToolItem = 117;
constexpr std::size_t kUdeInfoLimit = 512;

// Compares exactly, case included. Neither text may be null, since strcmp reads both.
bool UdeTextIs(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The type characters that get a parameter builder.
bool UdeTypeHasBuilder(char type) { return type && std::strchr("bdgilopsv", type) != nullptr; }

// Declared apart from its definition because GCC does not take the format attribute on a
// definition written this way. The attribute makes the compiler check arguments against the
// format.
std::string UdeFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string UdeFormat(const char* format, ...)
{
    // Most short values need no second pass. vsnprintf returns the full length without the
    // terminator, so 127 characters still fit here and 128 go to the larger buffer.
    char small[128];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // A formatting error yields an empty text.
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof small)
        return std::string(small, static_cast<std::size_t>(n));
    // One extra character leaves room for the terminator vsnprintf writes; the resize at the end
    // takes it off again.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    // The first vsnprintf used up the argument list, so it has to be started anew.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// Compares class ids, so a class derived from P passes too. The static_casts to parameter classes
// rely on this test.
template <class P>
bool UdeParamIs(const UdeParameter* p)
{
    return OM::IsSubClass(p->GetClassId(), P::ThisClassId);
}
} // namespace

char* Ude::ask_journal_class_name() { return SM_string_copy("CAM.Ude"); }

PATH_event* Ude::GetPathEvent() const { return m_pathUde.get(); }
UICOMPJA_list* Ude::GetParameters() const { return m_parameters.get(); }
PARAM* Ude::GetParamObj() const { return m_paramObj.get(); }
void Ude::SetPathEvent(PATH_event* event) { OM::SetReferencedObject(this, m_pathUdeAttId, event); }
void Ude::SetParamObj(PARAM* param) { OM::SetReferencedObject(this, m_paramObjAttId, param); }

// The null test comes first because the part is asked from the event. init_object must precede
// UpdateData, which creates the list in the builder's owning part.
void Ude::InitCreate(PATH_ude* event)
{
    if (!event)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Ude class received no path event.");
    init_object(PART_ask_part_of_object_p(event));
    UpdateData(event);
}

// The PARAM may be null, the marker may not. The event's name also serves as the label.
void Ude::InitCreate(PARAM* param, PATH_marker* marker)
{
    if (!marker)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Ude class received no path event.");
    init_object(PART_ask_part_of_object_p(marker));
    // With no list, GetNumParameters gives 0 and the commit ends after the load-tool flag.
    OM::SetReferencedObject(this, m_parametersAttId, static_cast<OM::Object*>(nullptr));
    SetPathEvent(marker);
    char name[PATH_NAME_BUFSIZE];
    marker->ask_event_name(name);
    SetUdeName(name);
    SetUdeLabel(UString(name));
    // The PARAM is kept only for a tool change marker, so any other marker has none to write to at
    // commit.
    if (UdeTextIs(name, kUdeToolChangeMarker) && param) {
        // An item without a local value counts as false, and its logical is then not asked.
        SetOutputLoadTool(param->has_local_value(kUdeLoadToolItem) && param->ask_logical(kUdeLoadToolItem));
        SetParamObj(param);
    }
}

// Can run again on a filled builder: the list object is kept and only its entries are replaced. A
// null event raises before anything has changed.
void Ude::UpdateData(PATH_ude* event)
{
    if (!event)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Ude class received no path event.");
    SetPathEvent(event);
    char name[PATH_NAME_BUFSIZE];
    event->ask_event_name(name);
    SetUdeName(name);
    SetUdeLabel(event->ask_event_label());
    SetUdeHelp(event->ask_event_help());
    SetUdeHelpLabel(event->ask_event_help_label());

    UICOMPJA_list* list = GetParameters();
    if (list && list->count() > 0) {
        // The old parameters are taken out before any is destroyed: destroying one may destroy others, or this
        // builder with its list when one owns it. This builder stays even when it is in its own list.
        const tag_t self = GetObjectTag();
        // Tags are collected instead of pointers because an entry may vanish while another is
        // destroyed. Its pointer would then dangle, whereas its tag can be looked up again.
        std::vector<tag_t> old;
        for (int i = 0, n = list->count(); i < n; ++i)
            if (const OM::Object* entry = list->element(i))
                old.push_back(entry->GetObjectTag());
        list->clear(false);
        // Goes from the last entry to the first. The builder's own tag and tags that no longer
        // lead to an object turn into null and are passed over.
        for (auto it = old.rbegin(); it != old.rend(); ++it)
            if (OM::Object* entry = *it == self ? nullptr : TAG_ask_pointer_of_tag(*it))
                if (OM::MethodicObject* methodic = entry->AsMethodicObject())
                    methodic->cascade_destroy();
        if (!TAG_ask_pointer_of_tag(self))
            return; // gone with an entry that owned it: nothing is left to fill
    }
    if (!list) {
        list = UICOMPJA_listFactory::object(ask_owning_part());
        // Owned at once, so that a failure below leaves nothing behind.
        OM::SetReferencedObject(this, m_parametersAttId, list);
    }

    int count = event->ask_param_count();
    for (int i = 0; i < count; ++i) {
        // A zero character also counts as having no builder. Skipped parameters take no place in
        // the list, so for types d, x, i the list holds two entries.
        char type = event->ask_param_type(i);
        if (!UdeTypeHasBuilder(type))
            continue;
        const char* pname = event->ask_param_name(i);
        UString label = event->ask_param_label(i);
        bool optional = event->ask_param_optional(i);
        bool active = event->ask_param_active(i);
        UdeParameter* p = nullptr;
        switch (type) {
        case 'b':
            p = UdeParameterBooleanFactory::Create(this, pname, label, optional, active, event->ask_param_int(i) != 0);
            break;
        case 'd':
            p = UdeParameterDoubleFactory::Create(this, pname, label, optional, active, event->ask_param_real(i));
            break;
        case 'i':
            p = UdeParameterIntegerFactory::Create(this, pname, label, optional, active, event->ask_param_int(i));
            break;
        case 'p':
        case 'v':
            p = UdeParameterTagFactory::Create(this, pname, label, optional, active, event->ask_param_tag(i));
            break;
        // The choices are gathered first, because the factory takes them together with their count
        // and the currently chosen text.
        case 'o': {
            int n = event->ask_option_count(i);
            UdeParameterOption::Choices choices;
            choices.reserve(static_cast<std::size_t>(n));
            for (int j = 0; j < n; ++j)
                choices.push_back(event->ask_option(i, j));
            p = UdeParameterOptionFactory::Create(this, pname, label, optional, active, n, choices,
                                                  event->ask_param_string(i));
            break;
        }
        default: // "s", "l" and "g"
            p = UdeParameterStringFactory::Create(this, pname, label, optional, active, event->ask_param_string(i));
            break;
        }
        // The class alone does not tell the type: p and v share one class, as do s, l and g. The
        // character must be stored, since commit and info text switch on it.
        p->SetParType(type);
        list->append(p);
    }
}

// The base's code takes precedence; the commit refusal is asked only when the base reports 0.
int Ude::validate_nothrow()
{
    if (int code = CamBaseBuilder::validate_nothrow())
        return code;
    return CommitRefusal();
}

// Writes two separate things: the load-tool flag for a tool change marker, and the parameter
// values for a PATH_ude event.
void Ude::CommitToImpl()
{
    // Refused before the marker's flag is written.
    RefuseCommit();
    if (UdeTextIs(GetUdeName(), kUdeToolChangeMarker))
        // A marker read without a PARAM has nowhere to write the flag.
        if (PARAM* param = GetParamObj())
            param->set_logical(kUdeLoadToolItem, m_outputLoadTool);
    PATH_event* target = GetPathEvent();
    UICOMPJA_list* list = GetParameters();
    // A marker that is not a PATH_ude ends here, which also makes the cast below valid.
    if (!target || !list || !OM::IsSubClass(target->GetClassId(), PATH_ude::ClassId))
        return;
    auto* event = static_cast<PATH_ude*>(target);
    // Parameters without a builder were skipped when read: pair list entries with the event's
    // parameters the same way, so that no value lands on another parameter.
    int n = list->count();
    // i counts list entries and e the event's parameters. With event types d, x, i, the entries 0
    // and 1 go to event positions 0 and 2. The loop ends with whichever runs out first.
    int i = 0;
    for (int e = 0, count = event->ask_param_count(); e < count && i < n; ++e) {
        if (!UdeTypeHasBuilder(event->ask_param_type(e)))
            continue;
        // Written for headings too, although they have no value to write.
        event->set_param_active(e, IsParameterActive(i));
        // The entry's own type character decides, not the event's. The typed getters raise when
        // the class does not fit.
        switch (GetParameterType(i)) {
        case 'b':
            event->set_param_int(e, GetBooleanValue(i) ? 1 : 0);
            break;
        case 'i':
            event->set_param_int(e, GetIntegerValue(i));
            break;
        case 'd':
            event->set_param_real(e, GetDoubleValue(i));
            break;
        case 's':
        case 'o':
        case 'l':
            // The temporary UString lives until the call ends, so its text pointer is valid for
            // the callee.
            event->set_param_string(e, GetStringValue(i).GetText());
            break;
        case 'p':
        case 'v':
            event->set_param_tag(e, GetTagValue(i));
            break;
        default: // "g" headings are display entries
            break;
        }
        ++i;
    }
}

namespace {
// The first parameter CommitTo would reach that is not of the class its type names: 3775001, else 0.
int UdeParameterRefusal(const Ude* ude)
{
    // The same walk as CommitTo: only the parameters it reaches count.
    PATH_event* target = ude->GetPathEvent();
    UICOMPJA_list* list = ude->GetParameters();
    // Whatever the commit would not write is not refused: no event, no list or an event of another
    // class gives 0.
    if (!target || !list || !OM::IsSubClass(target->GetClassId(), PATH_ude::ClassId))
        return 0;
    const auto* event = static_cast<const PATH_ude*>(target);
    const int n = list->count();
    int i = 0;
    for (int e = 0, count = event->ask_param_count(); e < count && i < n; ++e) {
        if (!UdeTypeHasBuilder(event->ask_param_type(e)))
            continue;
        // i moves on for each parameter that has a builder, as in the commit, even if the entry
        // then turns out unfit.
        OM::Object* o = list->element(i++);
        if (!o || !OM::IsSubClass(o->GetClassId(), UdeParameter::ThisClassId))
            return 3775001;
        const auto* p = static_cast<const UdeParameter*>(o);
        // Only classes whose typed getter would raise during the commit are tested.
        switch (p->GetParType()) {
        case 'b':
            if (!UdeParamIs<UdeParameterBoolean>(p))
                return 3775001;
            break;
        case 'i':
            if (!UdeParamIs<UdeParameterInteger>(p))
                return 3775001;
            break;
        case 'd':
            if (!UdeParamIs<UdeParameterDouble>(p))
                return 3775001;
            break;
        case 'p':
        case 'v':
            if (!UdeParamIs<UdeParameterTag>(p))
                return 3775001;
            break;
        default: // texts of another class read as empty; headings write nothing
            break;
        }
    }
    return 0;
}
} // namespace

// Finds an unfit entry before writing starts; otherwise a typed getter could raise halfway, with
// earlier parameters already written. The raise argument chooses between an error and a returned
// code.
int Ude::AskCommitRefusal(bool raise)
{
    const int code = UdeParameterRefusal(this);
    if (code && raise)
        ERROR_raise(MERROW_FILE, __LINE__, code, "An event of the set holds a parameter its commit cannot write.");
    return code;
}

// ---- parameters

int Ude::GetNumParameters() const
{
    UICOMPJA_list* list = GetParameters();
    return list ? list->count() : 0;
}

// Without a list every index is out of range. With one, the index goes to the list untested, and a
// null entry or one of a foreign class raises 3775001.
UdeParameter* Ude::GetParameter(int i) const
{
    UICOMPJA_list* list = GetParameters();
    if (!list)
        OM::ThrowIndexOutOfRange(i, 0, 0);
    OM::Object* o = list->element(i);
    if (!o || !OM::IsSubClass(o->GetClassId(), UdeParameter::ThisClassId))
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Parameter %d of event %s is not an event parameter.", i,
                    GetUdeName());
    return static_cast<UdeParameter*>(o);
}

UdeParameter* Ude::GetParameter(const char* name) const
{
    // The first match wins when names repeat. A null name and a name not found end in the same
    // error.
    if (name)
        for (int i = 0, n = GetNumParameters(); i < n; ++i)
            if (UdeParameter* p = GetParameter(i); UdeTextIs(p->GetParameterName(), name))
                return p;
    ERROR_raise(MERROW_FILE, __LINE__, 3775001, "There is no parameter with this name");
}

// The checked cast behind the typed getters and setters. className appears only in the error text
// and should name the same class as P.
template <class P>
P* Ude::Typed(int i, const char* className) const
{
    UdeParameter* p = GetParameter(i);
    if (!UdeParamIs<P>(p))
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "Parameter %d of event %s is not of class %s.", i, GetUdeName(),
                    className);
    return static_cast<P*>(p);
}

// These forwarders rely on GetParameter, so a bad index or entry raises instead of giving a
// default.
const char* Ude::GetParameterName(int i) const { return GetParameter(i)->GetParameterName(); }
UString Ude::GetParameterLabel(int i) const { return GetParameter(i)->GetParameterLabel(); }
char Ude::GetParameterType(int i) const { return GetParameter(i)->GetParType(); }
bool Ude::IsParameterOptional(int i) const { return GetParameter(i)->IsParameterOptional(); }
bool Ude::IsParameterActive(int i) const { return GetParameter(i)->IsActive(); }
void Ude::SetParameterActive(int i, bool active) { GetParameter(i)->SetActive(active); }

int Ude::GetIntegerValue(int i) const { return Typed<UdeParameterInteger>(i, "UdeParameterInteger")->GetIntegerValue(); }
void Ude::SetIntegerValue(int i, int value)
{
    Typed<UdeParameterInteger>(i, "UdeParameterInteger")->SetIntegerValue(value);
}
double Ude::GetDoubleValue(int i) const { return Typed<UdeParameterDouble>(i, "UdeParameterDouble")->GetDoubleValue(); }
void Ude::SetDoubleValue(int i, double value) { Typed<UdeParameterDouble>(i, "UdeParameterDouble")->SetDoubleValue(value); }
bool Ude::GetBooleanValue(int i) const
{
    return Typed<UdeParameterBoolean>(i, "UdeParameterBoolean")->GetBooleanValue();
}
void Ude::SetBooleanValue(int i, bool value)
{
    Typed<UdeParameterBoolean>(i, "UdeParameterBoolean")->SetBooleanValue(value);
}
tag_t Ude::GetTagValue(int i) const { return Typed<UdeParameterTag>(i, "UdeParameterTag")->GetTagValue(); }
void Ude::SetTagValue(int i, tag_t value) { Typed<UdeParameterTag>(i, "UdeParameterTag")->SetTagValue(value); }

// Unlike the other value getters, this one gives an empty text for a parameter that is neither
// string nor option.
UString Ude::GetStringValue(int i) const
{
    UdeParameter* p = GetParameter(i);
    if (UdeParamIs<UdeParameterString>(p))
        return static_cast<UdeParameterString*>(p)->GetStringValue();
    if (UdeParamIs<UdeParameterOption>(p))
        return static_cast<UdeParameterOption*>(p)->GetStringValue();
    return UString();
}

// A value for any other class is ignored without an error.
void Ude::SetStringValue(int i, const UString& value)
{
    UdeParameter* p = GetParameter(i);
    if (UdeParamIs<UdeParameterString>(p))
        static_cast<UdeParameterString*>(p)->SetStringValue(value);
    else if (UdeParamIs<UdeParameterOption>(p))
        static_cast<UdeParameterOption*>(p)->SetStringValue(value);
}

// Gives 0 for a parameter that is not an option, so a loop over its choices simply does not run.
// GetOptions raises for such a parameter.
int Ude::GetNumOptions(int i) const
{
    UdeParameter* p = GetParameter(i);
    return UdeParamIs<UdeParameterOption>(p) ? static_cast<UdeParameterOption*>(p)->GetOptionValuesCount() : 0;
}

UString Ude::GetOptions(int i, int j) const
{
    return Typed<UdeParameterOption>(i, "UdeParameterOption")->GetOptionValues(j);
}

// ---- info text

bool Ude::HasSystemLayout(bool isGoto) const
{
    int n = GetNumParameters();
    // The Goto text reads positions 0 to 9, the other system labels 0 to 6, hence 10 and 7. Extra
    // parameters do no harm. The count is tested first so that the fixed positions below exist.
    if (n < (isGoto ? 10 : 7))
        return false;
    // Accepts both classes that GetStringValue can read.
    auto text = [&](int i) {
        UdeParameter* p = GetParameter(i);
        return UdeParamIs<UdeParameterString>(p) || UdeParamIs<UdeParameterOption>(p);
    };
    // Positions 1 to 3 hold the point and 4 to 6 the axis.
    for (int i = 1; i <= 6; ++i)
        if (!UdeParamIs<UdeParameterDouble>(GetParameter(i)))
            return false;
    if (!text(0))
        return false;
    return !isGoto || (UdeParamIs<UdeParameterDouble>(GetParameter(7)) && text(8) && UdeParamIs<UdeParameterBoolean>(GetParameter(9)));
}

// Reads by fixed position, so HasSystemLayout must have succeeded first; otherwise the typed
// getters could raise.
void Ude::AppendSystemInfo(std::string& text) const
{
    text += "/";
    text += GetParameterLabel(0).GetText();
    text += "=";
    text += GetStringValue(0).GetText();

    double origin[3], matrix[9];
    WCS_ask_origin(origin);
    WCS_ask_matrix(matrix);
    // Multiplies v by the matrix row by row and labels the results from position first on. With
    // rows (0,1,0), (-1,0,0), (0,0,1), the vector (1,2,3) becomes 2, -1, 3.
    auto appendRotated = [&](int first, const double v[3]) {
        for (int k = 0; k < 3; ++k) {
            double c = matrix[3 * k] * v[0] + matrix[3 * k + 1] * v[1] + matrix[3 * k + 2] * v[2];
            text += ",";
            text += GetParameterLabel(first + k).GetText();
            text += UdeFormat("=%f", c);
        }
    };
    // The origin is subtracted before rotating: with origin (10,0,0) and an identity matrix,
    // (12,5,0) is shown as 2, 5, 0. The axis is a direction and is only rotated.
    double point[3] = {GetDoubleValue(1) - origin[0], GetDoubleValue(2) - origin[1], GetDoubleValue(3) - origin[2]};
    appendRotated(1, point);
    // The active flag of position 4 decides for all three axis components.
    if (IsParameterActive(4)) {
        double axis[3] = {GetDoubleValue(4), GetDoubleValue(5), GetDoubleValue(6)};
        appendRotated(4, axis);
    }
    // Positions 7 to 9 are checked only under this label, so they may be read only here. The flag
    // at 9 comes first in the text, and the value at 7 and text at 8 follow only when it is true.
    if (GetUdeLabel() == UString("Goto")) {
        bool feed = GetBooleanValue(9);
        text += ",";
        text += GetParameterLabel(9).GetText();
        text += feed ? "=TRUE" : "=FALSE";
        if (feed) {
            text += ",";
            text += GetParameterLabel(7).GetText();
            text += UdeFormat("=%f", GetDoubleValue(7));
            text += ",";
            text += GetParameterLabel(8).GetText();
            text += "=";
            text += GetStringValue(8).GetText();
        }
    }
}

char* Ude::GetUdeInfo() const
{
    // Copied into a std::string at once, because the label is a temporary.
    std::string text = GetUdeLabel().GetText();
    bool isGoto = text == "Goto";
    // Another layout under a system label gets the general text rather than reads by position.
    if ((isGoto || text == "From" || text == "GoHome") && HasSystemLayout(isGoto)) {
        AppendSystemInfo(text);
        return SM_string_copy(text.c_str());
    }
    // A builder without a list shows the bare label; one with an empty list still gets the slash.
    if (GetParameters())
        text += "/";
    for (int i = 0, n = GetNumParameters(); i < n; ++i) {
        char type = GetParameterType(i);
        // Headings, type l entries and inactive parameters are left out.
        if (type == 'g' || type == 'l' || !IsParameterActive(i))
            continue;
        if (i != 0)
            text += ",";
        text += GetParameterLabel(i).GetText();
        std::string value;
        switch (type) {
        case 'b':
            value = UdeFormat("=%s", GetBooleanValue(i) ? "TRUE" : "FALSE");
            break;
        case 'd':
            value = UdeFormat("=%f", GetDoubleValue(i));
            break;
        case 'i':
            value = UdeFormat("=%d", GetIntegerValue(i));
            break;
        case 'o':
        case 's':
            value = UdeFormat("=%s", GetStringValue(i).GetText());
            break;
        case 'p':
        case 'v': {
            tag_t tag = GetTagValue(i);
            // A null tag has no coordinates to ask, so a fixed text takes the place of the
            // numbers.
            if (tag == NULL_TAG) {
                value = UdeFormat(" %s", type == 'p' ? "POINT NOT DEFINED" : "VECTOR NOT DEFINED");
            } else {
                double c[3];
                ES_ask_coordinates_of_point(tag, c);
                // Points and vectors are read by the same call; only the letters in the format
                // differ.
                value = UdeFormat(type == 'p' ? "(in ACS)X=%f,Y=%f,Z=%f" : "(in ACS)I=%f,J=%f,K=%f", c[0], c[1], c[2]);
            }
            break;
        }
        default:
            break;
        }
        // A value that would bring the text to 512 characters is dropped, while its label stays.
        // At 500 characters, a value of 11 is added and one of 12 is not. A later, shorter value
        // may still fit.
        if (text.size() + value.size() < kUdeInfoLimit)
            text += value;
    }
    return SM_string_copy(text.c_str());
}

// ---- destruction

void Ude::implement_destroy()
{
    // A builder made from a marker has no list, so nothing is logged and no update is run.
    UICOMPJA_list* list = GetParameters();
    if (!list)
        return;
    // Entries are logged before the list that holds them, and one update at the end deletes them
    // together. The list must still exist while its elements are asked.
    for (int i = 0, n = list->count(); i < n; ++i)
        UPDATE_log_object_to_delete(list->element(i));
    UPDATE_log_object_to_delete(list);
    UPDATE_do_update();
}

void Ude::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
