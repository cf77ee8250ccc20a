// HTML bodies that hold what HTML's rules make tricky for a key at any caret: paragraphs, a
// table, <br> lines with line breaks in the source, an empty line, blanks at lines' ends, a
// list, references written without ";", preformatted text, a "<" shown as it stands, blocks
// nested deep that end together, lines of one cell, a last paragraph that a <br> ends, a blank
// after an inline start tag, lists and quotes whose end tags were left out, inline elements
// around a line's end, rules (<hr>) between paragraphs, after a heading, in a forwarded
// header's lines and written in other forms, among white space and comments, links and headings
// that end lines, links with white space or empty elements at their edges, mails that end in a font and a <br> (upper-case tags too), blocks that hold
// nothing that shows (no line of their own) beside those holding a <br> or a hard blank, list
// items (empty ones too) and headings whose text empty elements follow, carriage returns written
// as references at lines' edges, blocks styled by their boxes. Shared
// by the tests that press every key at every caret of each.
#pragma once

namespace editor_key_bodies {

inline constexpr const char* kBodies[] = {
    "<html><body><p>Dear Anna,</p><p>Regards</p></body></html>",
    "<p>A</p><table><tr><td>x</td><td>y</td></tr><tr><td>z</td><td></td></tr></table><p>e</p>",
    "Hello world<br>\nsecond<br>\r\n third",
    "<div>A</div><div><br></div><div>B</div>",
    "<p>a b </p><p>x  y</p>",
    "<ul><li>one</li><li>two</li></ul><h1>Head</h1><blockquote>q</blockquote>",
    "<p>&#65 AT&amp &copy2024</p>",
    "<p>x</p><pre>a\nb \n</pre>",
    "<p>if a < b and c > d</p>",
    "<p>Dear <span style=\"x\">  Anna</span></p>",
    "A<br>",
    "<div class=WordSection1><p class=MsoNormal><span style=\"font-family:Arial\">Hi Anna"
    "</span></p></div>",
    "<div dir=\"ltr\"><div>Hi,</div><div><br></div><div><b>thanks</b></div></div>",
    "<table><tr><td>a</td><td>b</td></tr><br></table>c",
    "<div><div><div>A</div></div></div><blockquote><div><p>B</p></div></blockquote>C",
    "<table><tr><td><p>A</p><p>B</p></td><td>y</td></tr></table><p>C</p><p><b> D</b></p>"
    "<p>E<br>\n</p><div><font color=\"red\"><div>F</div></font></div>",
    "<p>A<blockquote>B</blockquote>C<ul><li>D</ul><p><i>E<br></i></p><blockquote><p>F</blockquote>"
    "<div>G<blockquote>H</blockquote>I</div>",
    "<p>A</p><hr><p>B</p>",
    "<h1>A</h1><hr><p>B</p>",
    "<p>Hannes</p><hr>Date: Sun<br>From: carla",
    "<p>A</p>\n<!-- r --> <HR size=2 width=\"100%\" align=center>\n<p>B<hr/>C</p><div><hr></div>D",
    // Links, headings and mails that end in a font, where Enter starts a line outside the link,
    // out of the heading, in the font.
    "<p><a href=\"http://x/\">Link</a></p><P><FONT face=\"Arial\"><A HREF=\"http://y/\">Y</A></FONT>"
    "</P><div><a href=\"http://z/\"><span style=\"color:blue\">Z</span></a><br>B</div>"
    "<p><a href=\"http://w/\">W<br></a></p>",
    // Links whose edges white space or empty elements stand beside, where typed text stands
    // outside the link.
    "<p>Call<a href=\"tel:5\">555</a> Go: <a href=\"http://x/\"> Link</a> <a href=\"y\">A </a>"
    "<a href=\"#\"><b>B&#13;<span></span></b></a></p><p>Monday<a href=\"#fn1\"><sup>1</sup></a>"
    " by <a href=\"z\">C\n</a></p><div><a href=\"w\">D<o:p></o:p></a><br>E</div>",
    "<h1>Head</h1><div><H2><font face=\"Arial\" size=\"2\" color=\"red\">Sub</font></H2></div>"
    "<blockquote><h3><span style=\"font-family:Arial\">Q</span></h3></blockquote>"
    "<table><tr><td><h4><a href=\"http://x/\">T</a></h4></td><td><h5>C<br>D</h5></td></tr></table>"
    "<h6><b>E</b></h6>",
    "<font face=\"Arial\" size=\"2\">Regards</font><br>",
    "<P>Hi</P><FONT face=\"Arial\" color=\"blue\"><SPAN style=\"font-size:10pt\">Bye</SPAN></FONT><BR>",
    "<p>Hi</p><span style=\"font-family:Arial\">Ann</span><br>",
    // Blocks that hold nothing that shows, beside those that hold a <br> or a hard blank.
    "<p>Hello</p><p></p><h2>Title</h2>",
    "<div><p>A</p><div><p> </p><!-- c --></div><P></P>B</div><p><br></p><div></div><p>&nbsp;</p>C",
    // List items where Enter makes a new item or leaves the list, Backspace at an item's start
    // joins it to the one before, and an empty item shows its line; headings whose text an
    // empty element, a comment or white space follows.
    "<ul><li>One</li><li><b>Tw</b>o</li><li></li><li><a href=\"http://x/\">Li</a>nk</li></ul>"
    "<p>End</p><OL><LI>A<UL><LI>B<LI></UL><LI><font face=\"Arial\"><i>C</i></font></OL>D",
    // Lists whose last item is empty (one holding a <br>, one whose end tag is left out), where
    // Enter leaves the list.
    "<ol><li>A</li><li><br></li></ol><p>B</p><ul><li>C<li></ul>",
    // List items that hold their text in blocks: a paragraph, divisions, a heading; the empty
    // last item, in a paragraph, of a list nested last in an outer item.
    "<p>T</p><ul><li><div>one</div><div>two</div></li><li><h2><b>Head</b></h2></li><li><p>par</p>"
    "</li></ul><ol><li>A<ul><li><div>B<div>C</div></div></li><li><p><br></p></li></ul></li></ol>E",
    // Empty last items of no list (no list's end tag ends them, a stray one none either).
    "<div><li>A</li><li></li></div><p>B</p><li>C<li></ul><p>D</p>",
    "<h2><span lang=EN-US>Head<o:p></o:p></span></h2><h1><b><!-- <p> -->T</b> </h1>E",
    // Carriage returns written as references at lines' ends and starts, as mail servers leave
    // them, in each way of writing one.
    "<p>A&#13;</p><p>&#13;B</p><div>Hello&#13;\n</div><div>&#x0D;\nWorld&#X0d;</div>C&#0013",
    // Blocks styled by their boxes (a reply header's border, a quote's bar, a word processor's
    // list, a converter's placed lines) and their letters, property names in upper case too.
    "<p class=MsoNormal>Thanks<o:p></o:p></p><div style=\"border:none;border-top:solid #E1E1E1 "
    "1.0pt;padding:3.0pt 0cm 0cm 0cm\"><p class=MsoNormal><b>From:</b> Jo</p></div>"
    "<blockquote style=\"margin:0 0 0 .8ex;border-left:1px #ccc solid;color:#c00\">Q<p "
    "style=\"display:block;position:absolute;top:126px;FONT-WEIGHT:BOLD;MARGIN-LEFT:36PT\">R</p>"
    "</blockquote><p style='text-indent:-18pt;mso-list:l0 level1 lfo1;font-family:\"A;B\";"
    "background:yellow'>S</p>",
};

}  // namespace editor_key_bodies
