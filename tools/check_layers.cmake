# Fails when an include runs up or sideways between the folders of the sources.
#
#   cmake -DROOT=<repository> -P tools/check_layers.cmake
#
# The folders are layers, listed here bottom to top; a file may include a file of its own
# folder or of a folder in a lower layer, never one beside it or above it. A folder's ui/
# stands in its folder's layer: it may include its own folder, and a folder never includes its
# own ui/. Only the program (app/) joins the window folders to the rest. Tests and benchmarks
# may include anything.
cmake_minimum_required(VERSION 3.25)

set(LAYERS
  "store"                         # the database
  "reports messaging"             # engines: the report engine, the message queue
  "session"                       # users, rights, passwords, the settings row, the commands
  "widgets"                       # the widget kit every window uses
  "accounts stock"                # master records and their running totals
  "posting"                       # the one posting path
  "purchasing cash"               # documents that other documents draw on
  "sales inventory"               # documents
  "maintenance"                   # rebuilds, the check, backup, document numbers
  "shell"                         # start-up, sign-in, main window, record rules
  "demo"                          # the demo shop, made through the real postings
  "app"                           # main() and the command line
)
set(PROGRAM_FOLDERS app)

if(NOT ROOT)
  message(FATAL_ERROR "Pass -DROOT=<repository>")
endif()

set(rank 0)
foreach(layer IN LISTS LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(RANK_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The folder of a path and whether it lies in a ui/ folder.
function(node_of path out_folder out_is_ui)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  if(path MATCHES "^[^/]+/ui/" OR folder STREQUAL "widgets")
    set(${out_is_ui} TRUE PARENT_SCOPE)
  else()
    set(${out_is_ui} FALSE PARENT_SCOPE)
  endif()
  set(${out_folder} "${folder}" PARENT_SCOPE)
endfunction()

set(failures 0)
set(sources)
foreach(layer IN LISTS LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
endforeach()

# A source folder the table does not name is an error: every folder has its place.
file(GLOB top_entries RELATIVE "${ROOT}" "${ROOT}/*")
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT DEFINED RANK_${entry}
     AND NOT entry MATCHES "^(\\..*|build.*|tests|bench|docs|tools)$")
    file(GLOB_RECURSE strays "${ROOT}/${entry}/*.cpp" "${ROOT}/${entry}/*.h")
    if(strays)
      message("${entry}/: a source folder with no layer; add it to LAYERS in tools/check_layers.cmake")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()

foreach(source IN LISTS sources)
  node_of("${source}" from from_ui)
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      continue() # a header beside the file, or a generated one
    endif()
    node_of("${included}" to to_ui)
    if(NOT DEFINED RANK_${to})
      message("${source}: includes ${included}, in a folder with no layer")
      math(EXPR failures "${failures} + 1")
      continue()
    endif()
    set(why "")
    if(to_ui AND NOT from_ui AND NOT from IN_LIST PROGRAM_FOLDERS)
      set(why "a folder outside ui/ includes a window header")
    elseif(from STREQUAL to)
      # Its own folder, or a ui/ file its own folder's rules.
    elseif(NOT RANK_${to} LESS RANK_${from})
      if(RANK_${to} EQUAL RANK_${from})
        set(why "sideways: ${from}/ and ${to}/ are in one layer")
      else()
        set(why "up: ${to}/ is above ${from}/")
      endif()
    endif()
    if(why)
      message("${source}: includes ${included} (${why})")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} includes break the layers")
endif()
list(LENGTH sources checked)
message("layers: ${checked} files, every include runs down")
