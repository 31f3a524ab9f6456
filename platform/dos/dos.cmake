# The real-mode DOS build: KXSETENV.COM from the core folders and
# platform/dos, compiled by the machine's g++ as 16-bit code and linked into
# a .COM of two segments, the code and the data (com.ld), part of the
# default build (so that the package and the release disk always hold it):
#   ninja -C build kxsetenv_com        -> build/dos/KXSETENV.COM
# The test programs (ninja -C build kx_dos_test_programs) and the emulator
# tests are in tests/dos/dos_tests.cmake, included at the end.

set(KX_DOS_DIR ${CMAKE_SOURCE_DIR}/platform/dos)
set(KX_DOS_OUT ${CMAKE_BINARY_DIR}/dos)
# The figures of the program's memory stand in headers that the C++ code
# and the link script (com.ld, run through the C preprocessor) both read:
# platform/dos/layout.h and textedit/startup_file.h.  The report takes what
# follows from them out of the linked program.

if(DEFINED ENV{CI})
  set(kx_dos_install_default ON)
else()
  set(kx_dos_install_default OFF)
endif()
option(KX_DOS_INSTALL_DOSBOX
       "Let the DOS tests install their emulators (scripts/setup-dos-emulators.sh) when missing"
       ${kx_dos_install_default})

set(KX_DOS_CXX ${CMAKE_CXX_COMPILER})
set(KX_DOS_CXXFLAGS
    -std=c++20 -m16 -march=i386 -ffreestanding -fno-pie
    -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-stack-protector
    -fcf-protection=none -mno-80387 -mgeneral-regs-only
    -Oz -mregparm=3 -mpreferred-stack-boundary=2
    -ffunction-sections -fdata-sections
    ${KX_WARNING_FLAGS} ${KX_CORE_WARNING_FLAGS}
    -I${CMAKE_SOURCE_DIR} -DKX_TARGET_DOS "-DKX_VERSION=\"${PROJECT_VERSION}\"")

set(KX_DOS_RUNTIME_SOURCES ${KX_DOS_DIR}/crt0.S ${KX_DOS_DIR}/stubs.S
    ${KX_DOS_DIR}/dos.cpp ${KX_DOS_DIR}/libc.cpp ${CMAKE_SOURCE_DIR}/platform/command_tail.cpp)
set(KX_DOS_PORTS_SOURCE ${KX_DOS_DIR}/ports.cpp)

# Compile `src` into ${KX_DOS_OUT}/obj/<tag>/<name>.o; the object's path is
# appended to the list named by `out_var`.  An object is registered once:
# CMake keeps one rule of two for the same path and drops the other, flags
# and all, without a word; a link that needs an object again takes it from
# the list that holds it.
function(kx_dos_compile src tag extra_flags out_var)
  get_filename_component(name ${src} NAME)
  set(obj ${KX_DOS_OUT}/obj/${tag}/${name}.o)
  get_property(registered GLOBAL PROPERTY KX_DOS_OBJECTS)
  if(obj IN_LIST registered)
    message(FATAL_ERROR "DOS object ${tag}/${name}.o is registered twice; "
                        "take it from the list that holds it (dos.cmake)")
  endif()
  set_property(GLOBAL APPEND PROPERTY KX_DOS_OBJECTS ${obj})
  add_custom_command(
    OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KX_DOS_OUT}/obj/${tag}
    COMMAND ${KX_DOS_CXX} ${KX_DOS_CXXFLAGS} ${extra_flags} -MD -MF ${obj}.d -c ${src} -o ${obj}
    DEPENDS ${src}
    DEPFILE ${obj}.d
    COMMENT "DOS: compiling ${tag}/${name}"
    VERBATIM)
  set(${out_var} ${${out_var}} ${obj} PARENT_SCOPE)
endfunction()

# Link objects into ${KX_DOS_OUT}/<file> (a .COM) and print its size, the
# largest start-up file its heap takes and the memory it needs.  With
# `require_startup_file` true, the link fails when that start-up file is
# below the program's promise (layout.h).  The link script is com.ld run
# through the C preprocessor (with no predefined macros, which would take
# words such as i386), one for each link, since the requirement is part of
# it.  The code's and the data's offsets overlap by design (com.ld), so ld
# is not to check the sections' addresses for overlaps: com.ld lays the
# file out itself.
function(kx_dos_link target file objects require_startup_file)
  set(elf ${KX_DOS_OUT}/${file}.elf)
  set(com ${KX_DOS_OUT}/${file})
  set(script ${KX_DOS_OUT}/${file}.ld)
  set(requirement)
  if(require_startup_file)
    set(requirement -DKX_REQUIRE_STARTUP_FILE)
  endif()
  add_custom_command(
    OUTPUT ${script}
    COMMAND ${KX_DOS_CXX} -E -P -undef -x c -I${CMAKE_SOURCE_DIR} ${requirement}
            -MD -MF ${script}.d -MT ${script} ${KX_DOS_DIR}/com.ld -o ${script}
    DEPENDS ${KX_DOS_DIR}/com.ld
    DEPFILE ${script}.d
    COMMENT "DOS: the link script of ${file}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${com}
    COMMAND ${KX_DOS_CXX} -m16 -nostdlib -no-pie -static
            -Wl,-T,${script} -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments
            -Wl,--no-check-sections
            -Wl,-Map=${elf}.map ${objects} -o ${elf}
    COMMAND ${CMAKE_OBJCOPY} -O binary ${elf} ${com}
    COMMAND ${CMAKE_COMMAND} -DELF=${elf} -DCOM=${com} -DNM=${CMAKE_NM}
            -P ${KX_DOS_DIR}/report.cmake
    DEPENDS ${objects} ${script} ${KX_DOS_DIR}/report.cmake
    COMMENT "DOS: linking ${file}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${com})
endfunction()

set(kx_runtime_objects)
foreach(src ${KX_DOS_RUNTIME_SOURCES})
  kx_dos_compile(${src} runtime "" kx_runtime_objects)
endforeach()

# ---- KXSETENV.COM ------------------------------------------------------------
# Each core object is registered here once, and listed by folder too
# (kx_core_objects_<folder>) for the test programs that take a part of it.
set(kx_core_objects)
foreach(folder ${KX_CORE_FOLDERS})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(kx_core_objects_${folder})
  foreach(src ${srcs})
    kx_dos_compile(${src} ${folder} "" kx_core_objects_${folder})
  endforeach()
  list(APPEND kx_core_objects ${kx_core_objects_${folder}})
endforeach()
set(kx_ports_object)
kx_dos_compile(${KX_DOS_PORTS_SOURCE} runtime "" kx_ports_object)
kx_dos_link(kxsetenv_com KXSETENV.COM "${kx_runtime_objects};${kx_ports_object};${kx_core_objects}"
            TRUE)
set_target_properties(kxsetenv_com PROPERTIES EXCLUDE_FROM_ALL OFF)

# ---- test programs and the emulator tests: tests/dos -------------------------------
include(${CMAKE_SOURCE_DIR}/tests/dos/dos_tests.cmake)
