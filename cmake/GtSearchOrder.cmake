# gt_search_first(TARGET)
# The shared libraries most bindings resolve to, put first in the executable's search order.
#
# The system's libraries are linked with immediate binding, so before main() the loader binds
# some 58,000 symbols (some 21,000 since the tools moved into a module of their own), and each
# lookup walks the global search list (the executable's direct libraries, then theirs, breadth
# first; some 200 objects then, some 60 now) until it meets the definition. As linked, libc, Qt
# Core and the C++ library stood about thirty entries deep and most others far deeper: the walks
# took most of the loader's time, itself most of the time before main().
# Named here, in the order of how many bindings each receives at start-up, they head the list.
#
# Only a library that the program's own libraries load anyway is named (what the linker's
# names for them, below, need on this system, as ldd tells): a system with other versions
# keeps its order, and no library is ever loaded beside another version of itself. The same
# libraries are loaded either way, and every symbol that has one definition binds as before.
set(GT_SEARCH_FIRST
  libc.so.6 libQt6Core.so.6 libcrypto.so.3 libstdc++.so.6 libQt6Gui.so.6 libopencv_core.so.406
  libprotobuf.so.32 libpoppler.so.126 libglib-2.0.so.0 liblapack.so.3 libQt6Widgets.so.6
  libsrt-gnutls.so.1.5 libQt6Charts.so.6 libicuuc.so.72 libgnutls.so.30 libgio-2.0.so.0
  libnettle.so.8 libopencv_dnn.so.406 libmbedcrypto.so.7 libical.so.3 libnss3.so libm.so.6
  libavutil.so.57 libdbus-1.so.3 libcodec2.so.1.0 libunistring.so.2 libpango-1.0.so.0
  libgobject-2.0.so.0 libcairo.so.2 libLerc.so.4 libopencv_imgproc.so.406 libnssutil3.so
  libopencv_tracking.so.406 libldap-2.5.so.0 libharfbuzz.so.0 libblas.so.3 libpng16.so.16
  libpulse.so.0 libQt6DBus.so.6 libnspr4.so liblcms2.so.2 libX11.so.6 libhogweed.so.6
  libzvbi.so.0 libmount.so.1 libssl.so.3 libopencv_features2d.so.406 libsystemd.so.0)

# The linker's names of the libraries the program's shared part (gt_shell) links directly: what
# they need is what the program loads before its first paint. The tools module loads the rest
# (OpenCV, FFmpeg, poppler, Qt Multimedia and PDF) when the launcher opens it, after the
# executable's list is built, so naming them here would only load them at start again.
set(GT_SEARCH_ANCHORS
  libQt6Widgets.so libQt6Svg.so libQt6DBus.so libsimdjson.so)

function(gt_search_first target)
  find_program(GT_LDD ldd)
  if(NOT GT_LDD)
    return()
  endif()
  set(anchors)
  foreach(name IN LISTS GT_SEARCH_ANCHORS)
    unset(path)
    find_library(path NAMES ${name} NO_CACHE)
    if(path)
      list(APPEND anchors ${path})
    endif()
  endforeach()
  if(NOT anchors)
    return()
  endif()
  execute_process(COMMAND ${GT_LDD} ${anchors} OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    return()
  endif()
  # The real files loaded: the anchors and everything ldd resolves for them.
  set(loaded)
  foreach(path IN LISTS anchors)
    file(REAL_PATH ${path} real)
    list(APPEND loaded ${real})
  endforeach()
  string(REGEX MATCHALL "=> /[^ \t\n]+" resolved "${listed}")
  foreach(entry IN LISTS resolved)
    string(SUBSTRING "${entry}" 3 -1 path)
    file(REAL_PATH ${path} real)
    list(APPEND loaded ${real})
  endforeach()
  set(found)
  foreach(soname IN LISTS GT_SEARCH_FIRST)
    unset(path)
    find_library(path NAMES ${soname} NO_CACHE)
    if(path)
      file(REAL_PATH ${path} real)
      if(real IN_LIST loaded)
        list(APPEND found ${path})
      endif()
    endif()
  endforeach()
  if(found)
    # Link options come before the objects, so these are the first entries of the list.
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed ${found} LINKER:--pop-state)
  endif()
endfunction()
