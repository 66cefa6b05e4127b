#pragma once
// Feed values: the actual value and unit, and the mode and value the user gave.
#include "dostrel/host_export.hpp"
#include <cstddef>

class PARAM;

struct CPARAM_feed_data {
    double value = 0;     // actual feed rate
    int unit = 0;         // actual unit
    int mode = 0;         // as the user gave it: 0..2 units, 3 rapid, 4 percent of the cut feed
    double modeValue = 0; // value in that mode
    short color = 0;      // the colour the path of this motion kind is drawn in
};

// The unit of a feed rate, as the core numbers them.
enum FEED_unit_t : int {};

// A feed rate as geometry items and their defaults carry it.
struct FEED_content_s {
    double value;
    int unit;
};

class HOST_API CPARAM_feed_value {
public:
    ~CPARAM_feed_value() = default;
    CPARAM_feed_value(const CPARAM_feed_value&) = delete;
    CPARAM_feed_value& operator=(const CPARAM_feed_value&) = delete;

    void ask_value_and_unit(double* value, int* unit) const;
    int ask_mode() const { return m_data.mode; }
    double ask_mode_value() const { return m_data.modeValue; }
    const CPARAM_feed_data& data() const { return m_data; }
    short ask_color() const { return m_data.color; }
    // Sets the colour of this value, the one shown by item `index` of param; the item stays as it is (a value
    // that param inherits is changed where it is held). Undoable; journal "set_color(O, 10, 3)".
    void set_color(PARAM* param, int index, short color);
    // The PARAM that holds this value in one of its items; null for a free copy.
    const PARAM* owner() const { return m_owner; }

    // Counted by the host heap, so a lost copy shows in HOST_memory_outstanding.
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

private:
    friend class PARAM;
    friend class CPARAM_feed_valueFactory;
    CPARAM_feed_value() = default;
    CPARAM_feed_data m_data;
    const PARAM* m_owner = nullptr;
};

class HOST_API CPARAM_feed_valueFactory {
public:
    // A free copy (zeros for null). PARAM::set_feed_value takes it over; otherwise free it with destroy.
    static CPARAM_feed_value* dup(const CPARAM_feed_value* from);
    static CPARAM_feed_value* create(double value, int unit, int mode, double modeValue);
    // A new free value of zeros, as dup(nullptr).
    static CPARAM_feed_value* object();
    // Frees a free copy; a value held by a PARAM raises PARAM_ERROR_BAD_ARGUMENT.
    static void destroy(CPARAM_feed_value* value);
};

// Writes of one field of a feed item; the item becomes local, starting from the value it showed.
HOST_API void set_value(PARAM* param, int index, double value);
HOST_API void set_unit(PARAM* param, int index, int unit);
HOST_API void set_mode(PARAM* param, int index, int mode);
HOST_API void set_mode_value(PARAM* param, int index, double value);
