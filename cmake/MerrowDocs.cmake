# The two pages for the library's users, kept to what is built:
# - docs/classes.md, the index of the class list's entries by folder, with the libraries that carry each. It is
#   written from the class list by this file in script mode, and a test of the main tree fails when it differs:
#     cmake -P cmake/MerrowDocs.cmake                              rewrites docs/classes.md
#     cmake -DMERROW_CLASS_INDEX_CHECK=ON -P cmake/MerrowDocs.cmake  fails when it differs
# - docs/using.md, whose ```cpp blocks are compiled as they stand, each as a source of its own, into test_docs,
#   whose cases (tests/docs/) call what they define against the stand-in host: merrow_doc_tests().

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25) # script mode sets no policies
endif()
get_filename_component(MERROW_DOCS_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/MerrowPlacement.cmake)

# What each library folder holds, in the order of the index.
set(MERROW_DOCS_FOLDER_TITLES
  framework "Builder framework: roots, value builders, events, operation base, preferences"
  geometry "Geometry selection and stock"
  milling "Milling operations, cut parameters, non-cutting moves, feeds and speeds"
  groups_tools "NC groups and tools"
  contouring "Variable-axis contouring"
  holes "Hole machining"
  turning "Turning"
  wedm "Wire EDM"
  motion "Generic motion and probing"
  toolpath "Tool paths, display, analysis and simulation"
  feature "Feature-based machining and operation dialog customization"
  legacy "Legacy builders of the older build")

# The index's text, from the class list read by merrow_read_placement.
function(merrow_class_index var)
  merrow_find_class_records()
  set(text "# The builder classes\n\n")
  string(APPEND text "Every entry of the class list (`cmake/MerrowClasses.cmake`, in the source tree), by folder: the classes, the free functions "
    "and the registration glue each library is built from. Written from the list by `cmake -P cmake/MerrowDocs.cmake`; "
    "a test of the main tree fails when this page no longer matches the list.\n\n")
  string(APPEND text "- **Header**: what a caller includes, as the includes name it (installed under `include/merrow/`).\n"
    "- **Libraries**: `both`; `both, older form` (`merrow_older` has the older release's form); `merrow` "
    "(left out of `merrow_older`: `docs/older-build.md` says why); `merrow_older` (legacy classes). Code compiled "
    "against either library can ask with `#if MERROW_CARRIES(Class)` (`merrow_carries.hpp`).\n"
    "- **Registered**: a class the object manager knows as `VORN::CamBuilder::<Class>`. A caller makes one "
    "through `<Class>Factory::Create`; abstract classes have no factory. The other entries are bases, interfaces, "
    "free functions and registration glue.\n")
  set(folders ${MERROW_DOCS_FOLDER_TITLES})
  while(folders)
    list(POP_FRONT folders folder title)
    set(rows)
    set(count 0)
    foreach(name ${MERROW_ENTRIES})
      get_property(entry_folder GLOBAL PROPERTY MERROW_ENTRY_${name}_FOLDER)
      if(NOT entry_folder STREQUAL folder)
        continue()
      endif()
      get_property(place GLOBAL PROPERTY MERROW_ENTRY_${name}_PLACE)
      get_property(files GLOBAL PROPERTY MERROW_ENTRY_${name}_FILES)
      get_property(recorders GLOBAL PROPERTY MERROW_RECORD_${name})
      set(header "—")
      foreach(file ${files})
        if(file MATCHES "\\.hpp$")
          set(header "`${file}`")
          break()
        endif()
      endforeach()
      if(place STREQUAL "both")
        set(libraries both)
      elseif(place STREQUAL "older-form")
        set(libraries "both, older form")
      elseif(place STREQUAL "older-only")
        set(libraries merrow_older)
      else()
        set(libraries merrow)
      endif()
      set(registered no)
      if(recorders)
        set(registered yes)
      endif()
      string(APPEND rows "| `${name}` | ${header} | ${libraries} | ${registered} |\n")
      math(EXPR count "${count} + 1")
    endforeach()
    if(count EQUAL 0)
      continue()
    endif()
    string(APPEND text "\n## ${title} (`${folder}/`)\n\n${count} entries.\n\n"
      "| Entry | Header | Libraries | Registered |\n|---|---|---|---|\n${rows}")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Every factory class the headers of <library> declare, as a source of rows for the test of what a factory does
# with a missing PARAM: {"<Class>", <its Create(PARAM*), or null when it has none in this library>}. Whether the
# library has the class and whether its factory takes one PARAM are the compiler's answers, so that the headers'
# conditions hold. Sets <var> to the source.
function(merrow_write_no_param_factories library var)
  set(includes)
  set(rows)
  set(classes)
  foreach(file ${MERROW_${library}_HEADERS})
    file(STRINGS ${file} declared REGEX "^class MERROW_API [A-Za-z0-9_]+Factory")
    if(NOT declared)
      continue()
    endif()
    file(RELATIVE_PATH header ${MERROW_DOCS_ROOT} ${file})
    list(APPEND includes "#include \"${header}\"")
    foreach(line ${declared})
      string(REGEX MATCH "^class MERROW_API ([A-Za-z0-9_]+)Factory" match "${line}")
      list(APPEND classes ${CMAKE_MATCH_1})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES classes)
  list(SORT classes)
  set(absent)
  foreach(class ${classes})
    string(APPEND absent "struct ${class}Factory {};\n")
    string(APPEND rows "        {\"${class}\", mtest::noparam::CreateOf<${class}Factory>()},\n")
  endforeach()
  list(JOIN includes "\n" includes)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/docs/no_param_${library}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
    "// Generated by cmake/MerrowDocs.cmake from the headers of ${library}: every factory class.
#include \"docs/no_param.hpp\"
${includes}

// A factory class that a header declares only for the other library: the name looked up from the rows finds
// the library's own class first, and this one only where the library has none.
namespace VORN {
${absent}} // namespace VORN

namespace VORN::CamBuilder::noparam {
const std::vector<mtest::noparam::Factory>& Rows()
{
    static const std::vector<mtest::noparam::Factory> rows = {
${rows}    };
    return rows;
}
} // namespace VORN::CamBuilder::noparam

const std::vector<mtest::noparam::Factory>& mtest::noparam::Factories() { return VORN::CamBuilder::noparam::Rows(); }
" @ONLY)
  set(${var} ${source} PARENT_SCOPE)
endfunction()

# The tests of the main tree: the index matches the list, and the page's examples compile and do what it says.
function(merrow_doc_tests)
  set(check ${CMAKE_COMMAND} -DMERROW_CLASS_INDEX_CHECK=ON -P ${MERROW_DOCS_ROOT}/cmake/MerrowDocs.cmake)
  add_test(NAME docs/class_index COMMAND ${check})
  # Each library's factories of one PARAM, called with none, against docs/missing-param.md.
  set(missing ${MERROW_DOCS_ROOT}/docs/missing-param.md)
  foreach(library ${MERROW_LIBRARIES})
    set(suffix)
    set(label current)
    if(library STREQUAL "merrow_older")
      set(suffix _older)
      set(label older)
    endif()
    merrow_write_no_param_factories(${library} rows)
    add_executable(test_docs_no_param${suffix} ${CMAKE_CURRENT_SOURCE_DIR}/docs/test_no_param.cpp ${rows})
    target_link_libraries(test_docs_no_param${suffix} PRIVATE merrow_test_support GTest::gtest_main ${library})
    target_compile_definitions(test_docs_no_param${suffix} PRIVATE MERROW_NO_PARAM_PAGE="${missing}"
      MERROW_LIBRARY="$<TARGET_FILE:${library}>")
    add_test(NAME docs/no_param${suffix} COMMAND test_docs_no_param${suffix})
    set_tests_properties(docs/no_param${suffix} PROPERTIES LABELS ${label} ENVIRONMENT "${MERROW_TEST_ENVIRONMENT}")
  endforeach()
  if(NOT "merrow" IN_LIST MERROW_LIBRARIES)
    return() # the examples use merrow
  endif()
  # Each ```cpp block of the page, as it stands, in a source of its own; a compile error points into the page.
  set(page ${MERROW_DOCS_ROOT}/docs/using.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
  file(READ ${page} rest)
  set(sources)
  set(line 1)
  while(TRUE)
    string(FIND "${rest}" "\n```cpp\n" open)
    if(open EQUAL -1)
      break()
    endif()
    math(EXPR skip "${open} + 8")
    string(SUBSTRING "${rest}" 0 ${skip} before)
    string(SUBSTRING "${rest}" ${skip} -1 rest)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks n)
    math(EXPR line "${line} + ${n}")
    string(FIND "${rest}" "\n```\n" close)
    if(close EQUAL -1)
      message(FATAL_ERROR "${page}:${line}: a ```cpp block without its end")
    endif()
    math(EXPR close "${close} + 1")
    string(SUBSTRING "${rest}" 0 ${close} code)
    string(SUBSTRING "${rest}" ${close} -1 rest)
    string(REGEX MATCHALL "\n" breaks "${code}")
    list(LENGTH breaks n)
    list(LENGTH sources k)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/docs/using_${k}.cpp)
    set(content "#line ${line} \"${page}\"\n${code}")
    math(EXPR line "${line} + ${n}")
    # Written only when it changed, so that a reconfigure does not recompile it.
    set(old)
    if(EXISTS ${source})
      file(READ ${source} old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE ${source} "${content}")
    endif()
    list(APPEND sources ${source})
  endwhile()
  if(NOT sources)
    message(FATAL_ERROR "${page}: no ```cpp block")
  endif()
  add_executable(test_docs ${CMAKE_CURRENT_SOURCE_DIR}/docs/test_using.cpp ${sources})
  # No precompiled header: a block compiles with its own includes alone, as a caller's source does.
  target_link_libraries(test_docs PRIVATE merrow_test_support GTest::gtest_main merrow)
  add_test(NAME docs/using COMMAND test_docs)
  set_tests_properties(docs/using PROPERTIES LABELS current ENVIRONMENT "${MERROW_TEST_ENVIRONMENT}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  merrow_read_placement(${MERROW_DOCS_ROOT}/cmake/MerrowClasses.cmake ${MERROW_DOCS_ROOT})
  merrow_class_index(index)
  set(page ${MERROW_DOCS_ROOT}/docs/classes.md)
  if(MERROW_CLASS_INDEX_CHECK)
    set(committed)
    if(EXISTS ${page})
      file(READ ${page} committed)
    endif()
    if(NOT committed STREQUAL index)
      message(FATAL_ERROR "docs/classes.md does not match cmake/MerrowClasses.cmake: rewrite it with\n"
        "  cmake -P cmake/MerrowDocs.cmake\nand commit it.")
    endif()
    message(STATUS "docs/classes.md matches the class list")
  else()
    file(WRITE ${page} "${index}")
    message(STATUS "Wrote ${page}")
  endif()
endif()
