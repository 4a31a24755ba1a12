# SPDX-License-Identifier: GPL-3.0-or-later
# Reading the roff source of a manual page that help2man wrote.

# The text of the section whose heading is `title`, up to the next heading.
function(man_page_section page title out)
    file(READ ${page} text)
    string(FIND "${text}" "\n.SH \"${title}\"\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "${page} has no section ${title}")
    endif()
    string(SUBSTRING "${text}" ${start} -1 text)
    string(LENGTH "\n.SH \"${title}\"\n" heading)
    string(SUBSTRING "${text}" ${heading} -1 text)
    string(FIND "${text}" "\n.SH " end)
    string(SUBSTRING "${text}" 0 ${end} text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The lines of the next block shown as typed (between .nf and .fi) in
# `text_var`, with the roff escapes the page uses undone; `text_var` keeps
# what follows the block.
function(man_page_take_literal_block text_var out)
    set(text "${${text_var}}")
    string(FIND "${text}" "\n.nf\n" start)
    string(FIND "${text}" "\n.fi\n" end)
    if(start LESS 0 OR end LESS start)
        message(FATAL_ERROR "No block between .nf and .fi left in:\n${text}")
    endif()
    math(EXPR first "${start} + 5")
    math(EXPR length "${end} - ${first}")
    string(SUBSTRING "${text}" ${first} ${length} block)
    math(EXPR after "${end} + 4") # from the newline that ends .fi
    string(SUBSTRING "${text}" ${after} -1 rest)
    # \e is a backslash and \- a minus; a backslash itself is never a minus.
    string(REPLACE "\\e" "<backslash>" block "${block}")
    string(REPLACE "\\-" "-" block "${block}")
    string(REPLACE "<backslash>" "\\" block "${block}")
    set(${out} "${block}\n" PARENT_SCOPE)
    set(${text_var} "${rest}" PARENT_SCOPE)
endfunction()
