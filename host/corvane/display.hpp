#pragma once
// Display records of operations and methods: objects of the CAM core that items 5 (path), 6 (tool) and 7
// (pattern) hold by tag. An operation without a record of its own shows its group's, the same object; a chain
// without any shows the core's template record of the item, which belongs to no PARAM. Every write of a field
// is undoable and journalled as "CPARAM_disp_path::set_speed(<record tag>, 5)".
#include "dostrel/om.hpp"

class PARAM;

constexpr int PARAM_DISP_PATH_ITEM = 5;
constexpr int PARAM_DISP_TOOL_ITEM = 6;
constexpr int PARAM_DISP_PATTERN_ITEM = 7;

class HOST_API CPARAM_disp_path : public VORN::OM::TaggedObject {
public:
    CPARAM_disp_path(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_typeAttId, m_speedAttId, m_silhouetteAttId, m_feedAttId, m_arrowAttId,
        m_lineNumbersAttId, m_normalAttId, m_normalTypeAttId;

    short ask_type() const { return static_cast<short>(m_type); }
    void set_type(short type);
    short ask_speed() const { return static_cast<short>(m_speed); }
    void set_speed(short speed);
    double ask_silhouette() const { return m_silhouette; } // percent of the tool
    void set_silhouette(double percent);
    bool ask_feed_display() const { return m_feed; }
    void set_feed_display(bool on);
    bool ask_arrow_display() const { return m_arrow; }
    void set_arrow_display(bool on);
    bool ask_line_numbers() const { return m_lineNumbers; }
    void set_line_numbers(bool on);
    // The path normal in absolute coordinates.
    void ask_normal(double normal[3]) const;
    void set_normal(const double normal[3]);
    short ask_normal_type() const { return static_cast<short>(m_normalType); }
    void set_normal_type(short type);

    int m_type = 0;
    int m_speed = 0;
    double m_silhouette = 0;
    bool m_feed = false;
    bool m_arrow = false;
    bool m_lineNumbers = false;
    double m_normal[3] = {0, 0, 0};
    int m_normalType = 0;
};

class HOST_API CPARAM_disp_tool : public VORN::OM::TaggedObject {
public:
    CPARAM_disp_tool(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_typeAttId, m_frequencyAttId;

    short ask_type() const { return static_cast<short>(m_type); }
    void set_type(short type);
    int ask_frequency() const { return m_frequency; }
    void set_frequency(int frequency);

    int m_type = 0;
    int m_frequency = 0;
};

class HOST_API CPARAM_disp_pattern : public VORN::OM::TaggedObject {
public:
    CPARAM_disp_pattern(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_fileAttId, m_offsetsAttId, m_frequencyAttId, m_typeAttId;

    // The pattern file's name, "" for none; at most 255 bytes are kept.
    const char* ask_file() const { return m_file ? m_file : ""; }
    void set_file(const char* file);
    // X, Y and Z offsets.
    void ask_offsets(double offsets[3]) const;
    void set_offsets(const double offsets[3]);
    int ask_frequency() const { return m_frequency; }
    void set_frequency(int frequency);
    short ask_type() const { return static_cast<short>(m_type); }
    void set_type(short type);

    char* m_file = nullptr;
    double m_offsets[3] = {0, 0, 0};
    int m_frequency = 0;
    int m_type = 0;
};

// The record item `index` (5, 6 or 7) of the PARAM shows: its own, else the nearest ancestor's, else the core's
// template record (made on first use); null when the chain holds none and templates are off. Another index
// raises 1630001 (unknown item) or 1630002 (an item of another kind); a null PARAM 1630004.
HOST_API VORN::OM::TaggedObject* PARAM_ask_display_record(PARAM* param, int index);
// The item's own record becomes `record` (a record of the item's class, or null for none); journal
// "set_tag_value(O, 5, <tag>)".
HOST_API void PARAM_set_display_record(PARAM* param, int index, VORN::OM::TaggedObject* record);
// True while the item holds no record of its own: what it shows (a group's, the template) is shared.
HOST_API bool PARAM_is_display_record_inherited(PARAM* param, int index);
// A new record of the item's class, all fields 0, in the PARAM's part; it belongs to no item yet.
HOST_API VORN::OM::TaggedObject* PARAM_create_display_record(PARAM* param, int index);

// The operation's path-display suppression flag (any PARAM; false until set). Undoable, not journalled.
HOST_API bool OPR_ask_suppress_path_display(PARAM* param);
HOST_API void OPR_set_suppress_path_display(PARAM* param, bool suppress);

// Test surface.
// The template records: on (the default) a chain without a record shows the template; off it shows none. The
// template path record has type 1, speed 10, silhouette 100, normal (0, 0, 1); the tool record type 1, frequency 1; the pattern
// record is all 0. The host reset turns templates on again and forgets them.
HOST_API void HOST_set_display_templates(bool on);
// The template record of an item as PARAM_ask_display_record would give it (made now when missing).
HOST_API VORN::OM::TaggedObject* HOST_display_template(int index);
