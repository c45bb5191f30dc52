# The layer rules, in one table, checked once at the end of configuration over each library's
# whole link closure (what it links, what those link, and so on). A break fails the
# configuration and names the chain of links that makes it.
#
# A library's layer is its folder under src/: core, records, formats and platform are the base,
# kit what tools share, app the program around the tools, reports the report page layer; every
# other top folder is a tool.
#
# Each rule: NAME | the layers it binds ("all" for every library) | the libraries it exempts (a
# regular expression, may be empty) | what they must not reach: WIDGETS (Qt Widgets), OTHER_TOOL
# (a library of another tool), layers and plain target names, comma-separated.
set(GT_LAYER_RULES
  "widgets|all|_ui$|^gt_charts$|^gt_map$|^gt_media_ui$|WIDGETS"
  "tools|tool||OTHER_TOOL"
  "base|core,records,formats,platform||tool,kit,app,reports"
  "app|app|^gt_screens_ui$|tool"
  "reports|reports||tool"
  "opencv-gui|all||opencv_highgui"
)

# Known breaks: direct links ("from>to") the check does not follow, each left until what it
# brings moves to the kit, to the formats or to its own tool. An entry that no longer exists, or
# that would break no rule if followed, fails the configuration too, so the list only shrinks.
set(GT_LAYER_EXCEPTIONS
)

# The layers compiled with GT_RAW_FILE_WRITES, so the only ones that can include
# core/raw_file_writes.h: core holds the two writers built on it, the guarded save of a document
# (guarded_rewrite.h) and the output writer (output_file.h). Every other library writes through
# those two; a raw write there stops the build at the include.
set(GT_RAW_WRITE_LAYERS core)

# The libraries compiled with GT_BLOCKING_PLAYER_OPEN, so the only ones that see the player's
# opens on the calling thread (with the test and benchmark programs): every screen opens its
# videos with Player::openInBackground, and a blocking open there stops the build.
set(GT_BLOCKING_OPEN_LIBRARIES gt_media)

set(GT_BASE_LAYERS core records formats platform)
set(GT_SHARED_LAYERS ${GT_BASE_LAYERS} kit app reports)

# The layer of a library declared with gt_add_library: its top folder under src/ ("tool" for
# every tool), and in TOOL_OUT the tool's folder name (empty for a shared layer).
function(gt_layer_of target layer_out tool_out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${dir}")
  string(REGEX REPLACE "/.*" "" top "${rel}")
  if(top IN_LIST GT_SHARED_LAYERS)
    set(${layer_out} ${top} PARENT_SCOPE)
    set(${tool_out} "" PARENT_SCOPE)
  else()
    set(${layer_out} tool PARENT_SCOPE)
    set(${tool_out} ${top} PARENT_SCOPE)
  endif()
endfunction()

# The direct links of a target, generator expressions for link-only items unwrapped.
function(gt_direct_links target out)
  set(links "")
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    list(APPEND links ${aliased})
  endif()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(items ${target} ${property})
    if(items)
      foreach(item IN LISTS items)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(TARGET "${item}")
          list(APPEND links ${item})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES links)
  foreach(item IN LISTS links)
    if("${target}>${item}" IN_LIST GT_LAYER_SKIPPED)
      list(REMOVE_ITEM links ${item})
    endif()
  endforeach()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# Whether `item` is something `forbidden` names for a library of tool `own_tool`. `forbidden`
# is a comma-separated list of WIDGETS, OTHER_TOOL, layer names and plain target names.
function(gt_layer_forbids forbidden own_tool item out)
  string(REPLACE "," ";" names "${forbidden}")
  get_property(declared GLOBAL PROPERTY GT_LIBRARIES)
  set(layer "")
  set(tool "")
  if(item IN_LIST declared)
    gt_layer_of(${item} layer tool)
  endif()
  foreach(name IN LISTS names)
    if(name STREQUAL "WIDGETS")
      set(hit_this FALSE)
      if(item STREQUAL "Qt6::Widgets" OR item STREQUAL "Qt::Widgets")
        set(hit_this TRUE)
      endif()
    elseif(name STREQUAL "OTHER_TOOL")
      set(hit_this FALSE)
      if(tool AND own_tool AND NOT tool STREQUAL own_tool)
        set(hit_this TRUE)
      endif()
    elseif(name STREQUAL "tool" OR name IN_LIST GT_SHARED_LAYERS)
      set(hit_this FALSE)
      if(layer STREQUAL name)
        set(hit_this TRUE)
      endif()
    else()
      set(hit_this FALSE)
      if(item STREQUAL name)
        set(hit_this TRUE)
      endif()
    endif()
    if(hit_this)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The first chain of links from `target` to something `forbidden` names, breadth first so the
# chain shown is a shortest one; empty when there is none.
function(gt_layer_break target forbidden own_tool out)
  set(queue ${target})
  set(seen ${target})
  string(MAKE_C_IDENTIFIER "${target}" key)
  set(via_${key} "")
  while(queue)
    list(POP_FRONT queue current)
    gt_direct_links(${current} links)
    foreach(item IN LISTS links)
      if(item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      string(MAKE_C_IDENTIFIER "${item}" key)
      set(via_${key} "${current}")
      gt_layer_forbids("${forbidden}" "${own_tool}" ${item} hit)
      if(hit)
        set(chain ${item})
        set(step ${current})
        while(step)
          list(PREPEND chain ${step})
          string(MAKE_C_IDENTIFIER "${step}" k)
          set(step "${via_${k}}")
        endwhile()
        list(JOIN chain " -> " text)
        set(${out} "${text}" PARENT_SCOPE)
        return()
      endif()
      list(APPEND queue ${item})
    endforeach()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The rules' breaks for the given libraries, one text each, with the links in GT_LAYER_SKIPPED
# not followed.
function(gt_layer_breaks libraries out)
  set(breaks "")
  foreach(rule IN LISTS GT_LAYER_RULES)
    # The exemption is itself a regular expression with alternatives: split on the first two
    # bars and the last one only.
    string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)\\|([^|]*)$" matched "${rule}")
    set(name "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" binds "${CMAKE_MATCH_2}")
    set(exempts "${CMAKE_MATCH_3}")
    set(forbidden "${CMAKE_MATCH_4}")
    foreach(library IN LISTS libraries)
      gt_layer_of(${library} layer tool)
      if(NOT binds STREQUAL "all" AND NOT layer IN_LIST binds)
        continue()
      endif()
      if(exempts AND library MATCHES "${exempts}")
        continue()
      endif()
      gt_layer_break(${library} "${forbidden}" "${tool}" chain)
      if(chain)
        list(APPEND breaks "rule '${name}': ${chain}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${breaks}" PARENT_SCOPE)
endfunction()

# Checks every rule on every library declared with gt_add_library, and that each exception is
# still needed.
function(gt_check_layer_rules)
  get_property(libraries GLOBAL PROPERTY GT_LIBRARIES)
  set(GT_LAYER_SKIPPED ${GT_LAYER_EXCEPTIONS})
  gt_layer_breaks("${libraries}" breaks)
  foreach(exception IN LISTS GT_LAYER_EXCEPTIONS)
    string(REPLACE ">" ";" ends "${exception}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    set(GT_LAYER_SKIPPED "")
    if(TARGET ${from})
      gt_direct_links(${from} links)
    else()
      set(links "")
    endif()
    set(GT_LAYER_SKIPPED ${GT_LAYER_EXCEPTIONS})
    list(REMOVE_ITEM GT_LAYER_SKIPPED "${exception}")
    set(needed "")
    if(to IN_LIST links)
      gt_layer_breaks("${from}" needed)
    endif()
    if(NOT needed)
      list(APPEND breaks "the exception '${exception}' is not needed any more: take it out of GT_LAYER_EXCEPTIONS")
    endif()
  endforeach()
  if(breaks)
    list(JOIN breaks "\n  " text)
    message(FATAL_ERROR "Layer rules broken:\n  ${text}")
  endif()
endfunction()
