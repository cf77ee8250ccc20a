// HTML read as the plain text a browser shows, by HTML's own rules: tables, preformatted text,
// lists, what lies after </body>, the end tags of raw text, and markup that is no tag.
#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using html::BodyContent;
using html::TextFromHtml;

struct Case {
  const char* name;
  std::string html;
  std::string text;
};

TEST(HtmlText, ReadsAsThePersonSeesIt) {
  struct TextCase {
    const char* html;
    const char* text;
  } cases[] = {
      {"<html><head><style>p {color: red}</style><title>T</title></head><body>Hi</body></html>",
       "Hi"},
      {"<p>One</p>\r\n<p>Two</p>", "One\r\nTwo"},
      {"a<br>b<BR/>c", "a\r\nb\r\nc"},
      {"  spread \r\n  over   lines ", "spread over lines"},
      {"&lt;tag&gt; &amp; &quot;q&quot; &#65;&#x42;&nbsp;end", "<tag> & \"q\" AB end"},
      {"<div>x</div><div>y</div><ul><li>1</li><li>2</li></ul>", "x\r\ny\r\n1\r\n2"},
      {"AT&T &unknown; fish & chips", "AT&T &unknown; fish & chips"},
      {"<!-- a > b --><b>bold</b>", "bold"},
      // Hidden elements end at their closing tag in any letter case, or run to the end.
      {"<b>x</b><STYLE>p {}</Style>y<Script>a < b</SCRIPT>z", "xyz"},
      // What follows </body> is the body's still, as browsers read it.
      {"<BODY class=a>in<style>x</STYLE>!</Body>after", "in!after"},
      {"before<style>never closed", "before"},
      {"<bodyx>a</bodyx><body>b</body>", "ab"},  // an element of its own starts the body
  };
  for (const TextCase& c : cases) EXPECT_EQ(TextFromHtml(c.html), c.text) << c.html;
}

// A table reads as plain text of a table does: its cells apart by tabs, its rows on lines of
// their own; nothing follows a row's last cell, and an empty cell keeps the ones after it in
// their columns.
TEST(HtmlText, TablesReadAsCellsAndRows) {
  const Case cases[] = {
      {"a quote's table",
       "<p>Our offer:</p>\r\n<table border=1>\r\n"
       "  <tr><th>Item</th><th>Qty</th><th>Price</th></tr>\r\n"
       "  <tr><td>Chair Ergo</td><td>40</td><td>\u20ac 129,00</td></tr>\r\n"
       "</table>\r\n<p>Regards</p>",
       "Our offer:\r\nItem\tQty\tPrice\r\nChair Ergo\t40\t\u20ac 129,00\r\nRegards"},
      {"letter case and blanks around cells",
       "<TABLE><TR>\n <TD> Chair  Ergo </TD>\n <Td>40</tD>\n</TR></TABLE>", "Chair Ergo\t40"},
      {"empty cells", "<table><tr><td></td><td>b</td><td></td><td>d</td><td></td></tr></table>",
       "\tb\t\td"},
      {"an empty paragraph for a cell",
       "<table><tr><td>a</td><td><p></p></td><td>c</td></tr></table>", "a\t\tc"},
      {"cells with markup",
       "<table><tr><td><b>A</b> &amp; <i>B</i></td><td>&#8364;&nbsp;5</td></tr></table>",
       "A & B\t\u20ac 5"},
      {"a line break inside a cell", "<table><tr><td>a<br>b</td><td>c</td></tr></table>",
       "a\r\nb\tc"},
      {"paragraphs in cells, as word processors write them",
       "<table><tr><td><p class=MsoNormal>Item</p></td><td><p>Qty</p><p>each</p></td>"
       "<td><div><p>Price</p></div></td></tr><tr><td><p>Chair</p></td></tr></table>",
       "Item\tQty\r\neach\tPrice\r\nChair"},
      {"text after a table", "<table><tr><td>a</td><td>b</td></tr></table>after", "a\tb\r\nafter"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFromHtml(c.html), c.text) << c.name;
}

// A table's tags read as HTML's tree builder reads them: a cell's end tag left out is read where
// the next cell, the row's end or the table's end ends the cell; a row's left out where the next
// row or the table's end ends it; and where no table is open a table's tags other than its start
// are nothing, no tab and no line.
// A block's start ends the paragraph it would stand in, as HTML ends it: a paragraph's end tag
// in a block of preformatted text begun after it then ends no paragraph, nor that block.
TEST(HtmlText, ABlocksStartEndsTheParagraphItStandsIn) {
  const Case cases[] = {
      // The paragraph the end tag makes, then the preformatted line break: two empty lines.
      {"a rule, then preformatted text", "<p>B<hr>C<pre></p>\nx</pre>", "B\r\nC\r\n\r\n\r\nx"},
      {"as after the paragraph's end", "<p>B</p>C<pre></p>\nx</pre>", "B\r\nC\r\n\r\n\r\nx"},
      {"preformatted text right in the paragraph", "<p>B<pre></p>\nx</pre>y",
       "B\r\n\r\n\r\nx\r\ny"},
      {"a division in the paragraph", "<p>A<div>B</div>C</p>D", "A\r\nB\r\nC\r\nD"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFromHtml(c.html), c.text) << c.name;
}

TEST(HtmlText, TableTagsReadAsHtmlReadsThem) {
  const Case cases[] = {
      {"cells' end tags left out", "<table><tr><td>Name<td>Jo</table>", "Name\tJo"},
      {"headers' end tags left out", "<table><tr><th>A<th>B</tr></table>", "A\tB"},
      {"rows' end tags left out", "<table><tr><td>A<td>B<tr><td>C<td>D</table>after",
       "A\tB\r\nC\tD\r\nafter"},
      {"a cell's end left out, a block open in it", "<table><tr><td>A<div>B<td>C</table>",
       "A\r\nB\tC"},
      {"cells with no row", "<table><td>A<td>B</table>x", "A\tB\r\nx"},
      {"a table's end ends its last row", "<table><tr><td>A</td><td></td></table>after",
       "A\r\nafter"},
      {"a table's end after a last cell with text", "<table><tr><td>A</td><td>B</td></table>z",
       "A\tB\r\nz"},
      {"a cell's end tag in a cell of another name", "<table><tr><th>A</td>B</th><td>C</table>",
       "AB\tC"},
      {"cells of a table inside a cell", "<table><tr><td>A<table><tr><td>x<td>y</table>B<td>C</table>",
       "A\r\nx\ty\r\nB\tC"},
      {"cell tags where no table is open", "x<p>A</td><td>B", "x\r\nAB"},
      {"row and table end tags where no table is open", "<p>A</tr></table>B<tr>C", "ABC"},
      {"a cell's tags after the table's end", "<table><tr><td>A</td></tr></table>B</td><td>C",
       "A\r\nBC"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFromHtml(c.html), c.text) << c.name;
}

// A word processor writes a mail made of plain text as one <pre>: its lines and blanks stay,
// less the line break right after the start tag.
TEST(HtmlText, PreformattedTextKeepsItsLinesAndBlanks) {
  const Case cases[] = {
      {"a plain-text mail as one pre",
       "<html><body><pre class=\"western\">Dear Anna,\n\n  the offer:\tChair\nRegards</pre>"
       "</body></html>",
       "Dear Anna,\r\n\r\n  the offer:\tChair\r\nRegards"},
      {"the first line break is dropped, once", "<pre>\nA\r\n\r\nB</pre>", "A\r\n\r\nB"},
      {"a first line break written CR LF", "<PRE>\r\n  x</PRE>", "  x"},
      {"a line break after a tag stays", "<pre><b>\nbold</b>  <i>x</i></pre>",
       "\r\nbold  x"},
      {"text around the block", "before <pre>a  b</pre> after", "before\r\na  b\r\nafter"},
      {"a last line break ends the line",
       "<pre>a\n</pre>b", "a\r\nb"},
      {"and the line of the division holding it", "<div><pre>a\n</pre></div>b", "a\r\nb"},
      {"references inside", "<pre>&lt;a&gt;&nbsp; &amp;&#10;x</pre>", "<a>  &\r\nx"},
      {"listing", "<listing>\na  b\nc</listing>", "a  b\r\nc"},
      {"xmp shows markup as written", "<xmp><b>&amp;</b>  x</xmp>y", "<b>&amp;</b>  x\r\ny"},
      {"textarea shows its text", "Note: <textarea>\n a &amp; <b>\n</textarea>after",
       "Note:  a & <b>\r\nafter"},
      {"plaintext runs to the end", "<p>a</p><plaintext></plaintext> x  &amp;",
       "a\r\n</plaintext> x  &amp;"},
      {"blanks collapse again after it", "<pre> a </pre>  b   c", " a \r\nb c"},
      // Among a table's rows, outside its cells, no white space shows, as browsers lay it out.
      {"a table inside",
       "<pre>x\n<table>\n\t<tr>\n\t\t<td>a  b</td>\n\t\t<td>c</td>\n\t</tr>\n</table>y</pre>",
       "x\r\na  b\tc\r\ny"},
      // But white space in one run with text among the rows goes with that text, as HTML moves
      // the whole run out of the table.
      {"text among a table's rows", "<pre><table>x  y\n<tr><td>a</td></tr> z </table></pre>",
       "x  y\r\na\r\n z "},
      // A group of rows where no table is open is nothing to HTML: the white space shows.
      {"a group of rows and no table", "<pre><tbody>a  b</pre>", "a  b"},
      // White space among the rows with text between the same tags shows with it: HTML moves
      // that text before the table.
      {"text among the rows", "<pre><table>a b<tr><td>c</td></tr>&nbsp; r</table></pre>",
       "a b\r\nc\r\n  r"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// A preformatted element its writer left open ends with the element that holds it, as HTML
// closes elements: a quoted reply cut inside its <pre> leaves the letter after it flowing.
TEST(HtmlText, PreformattedTextEndsWithTheElementThatHoldsIt) {
  const Case cases[] = {
      {"a quote cut inside its pre",
       "<blockquote><pre>&gt; quoted line</blockquote><p>Thanks, I will send\n"
       "the   order   tomorrow.</p>",
       "> quoted line\r\nThanks, I will send the order tomorrow."},
      {"a cell", "<table><tr><td><pre>a</td><td>x\ny</td></tr></table>", "a\tx y"},
      {"a table's caption", "<table><caption><pre>T</caption><tr><td>a  b</td></tr></table>",
       "T\r\na b"},
      {"a group of rows",
       "<table><tbody><tr><td><pre>a</tbody><tbody><tr><td>b  c</td></tr></tbody></table>",
       "a\r\nb c"},
      {"a division", "<div><pre>a</div>  b   c", "a\r\nb c"},
      {"a list entry", "<ul><li><pre>a  b<li>c</ul>  d  e", "a  b\r\nc\r\nd e"},
      {"an inline end tag closes nothing", "<pre>a</span>  b</pre>", "a  b"},
      {"nor the end tag of an element not open", "<pre>a</blockquote>  b</pre>", "a\r\n  b"},
      {"a pre in a pre", "<pre><pre>a</pre>  b</pre>  c", "a\r\n  b\r\nc"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// Mail programs write a tab as a span whose style keeps white space: inside any element whose
// style says so, blanks, tabs and line breaks show as written until the element ends, by its
// end tag or by the end tag of an element that holds it.
TEST(HtmlText, AStyleThatKeepsWhiteSpaceKeepsItUntilItsElementEnds) {
  const Case cases[] = {
      {"pre", "a<span style=\"white-space:pre\">\t  b\n c</span>  d", "a\t  b\r\n c d"},
      {"pre-wrap", "<span style=\"white-space: pre-wrap\">x  y</span>", "x  y"},
      {"break-spaces", "<span style=\"white-space:break-spaces\">x\t\ty</span>", "x\t\ty"},
      {"letter case and blanks around the parts",
       "<SPAN STYLE=\" WHITE-SPACE :\tPRE ;\">x  y</SPAN>", "x  y"},
      {"among other declarations, quoted as Outlook quotes",
       "<span style='color:red;white-space:pre;font-size:10pt'>x  y</span>", "x  y"},
      {"unquoted", "<span style=white-space:pre>x  y</span>", "x  y"},
      {"the property's name cut short at the style's end",
       "<span style=\"color:red;white-spac\">x  y</span><span style=\"white-\">  z</span>",
       "x y z"},
      {"a \";\" in quotes ends no declaration",
       "<span style='font-family:\"A;white-space:pre;\"'>x  y</span><span style='font-family:"
       "\"A;B\";white-space:pre'>  z</span>",
       "x y  z"},
      {"the last declaration counts", "<span style=\"white-space:pre;white-space:normal\">x  y"
       "</span><span style=\"white-space:normal;white-space:pre\">  z</span>", "x y  z"},
      {"pre-line keeps none", "<span style=\"white-space:pre-line\">x  \n y</span>", "x y"},
      {"normal keeps none", "<span style=\"white-space:normal\">x  y</span>", "x y"},
      {"nowrap keeps none", "<span style=\"white-space:nowrap\">x  y</span>", "x y"},
      {"a block", "<div style=\"white-space:pre\">x  y</div>  z", "x  y\r\nz"},
      {"a paragraph's last line break ends its line, as in a pre",
       "<p style=\"white-space:pre-wrap\">a\n</p>b", "a\r\nb"},
      {"a span's last line break ends the paragraph's line",
       "<p><span style=\"white-space:pre\">a\n</span></p>b", "a\r\nb"},
      {"a second line break is an empty line", "<div style=\"white-space:pre\">a\n\n</div>b",
       "a\r\n\r\nb"},
      {"a cell", "<table><tr><td style=\"white-space:pre\">a  b</td><td>c  d</td></tr></table>",
       "a  b\tc d"},
      {"ended by the end tag of a division holding it",
       "<div><span style=\"white-space:pre\">a  b</div>  c   d", "a  b\r\nc d"},
      {"ended by the end tag of a cell holding it",
       "<table><tr><td><span style=\"white-space:pre\">a  b</td><td>c  d</td></tr></table>",
       "a  b\tc d"},
      {"an inner element of its name ends first",
       "<span style=\"white-space:pre\"><span>a</span>  b</span>  c", "a  b c"},
      {"an end tag of another name ends nothing",
       "<span style=\"white-space:pre\">a</b>  b</span>", "a  b"},
      {"an end tag of its name with none open ends nothing",
       "<pre>a</span>  <span style=\"white-space:pre\">b</span>  c</pre>", "a  b  c"},
      {"never closed, to the end", "x <span style=\"white-space:pre\">a  b\n\tc", "x a  b\r\n\tc"},
      {"an element that holds nothing keeps nothing",
       "<img style=\"white-space:pre\">a  b<br style=\"white-space:pre\">c  d", "a b\r\nc d"},
      {"another attribute saying so", "<span title=\"white-space:pre\">a  b</span>", "a b"},
      {"an attribute whose name only ends in style",
       "<span data-style=\"white-space:pre\">a  b</span>", "a b"},
      {"a second style attribute is dropped",
       "<span style=\"color:red\" style=\"white-space:pre\">a  b</span>", "a b"},
      {"after a quoted value holding \">\"",
       "<span title=\"a > b\" style=\"white-space:pre\">x  y</span>", "x  y"},
      {"a tab written as a reference", "a<span style=\"white-space:pre\">&#9;</span>b", "a\tb"},
      {"left open past the body's end, a blank before it",
       "a <span style=\"white-space:pre\"></body>\n</html>", "a"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// The editor counts a kept tab and kept blanks as characters of the text, each tied to its byte.
TEST(HtmlText, WhiteSpaceKeptByAStyleIsTheEditorsCharactersToo) {
  const std::string html = "<p>Item<span style=\"white-space:pre\">\t </span>Qty</p>";
  std::string shown;
  for (const html::VisibleCharacter& character : html::VisibleCharacters(html)) {
    shown += character.text;
    if (character.text == "\t" || character.text == " ") {
      EXPECT_EQ(html.substr(character.offset, character.length), character.text);
      EXPECT_FALSE(character.madeByMarkup);
      EXPECT_FALSE(character.blank);
    }
  }
  EXPECT_EQ(shown, "Item\t Qty");
}

// However deep the nesting, the reading costs one pass: end tags of a name none of the open
// elements has are passed over, and an element's end closes all it holds at once.
TEST(HtmlText, DeeplyNestedElementsThatKeepWhiteSpaceReadInOnePass) {
  constexpr int kDepth = 200'000;
  std::string spans;
  std::string spanEnds;
  std::string strayEnds;
  for (int i = 0; i < kDepth; ++i) {
    spans += "<span style=\"white-space:pre\">";
    spanEnds += "</span>";
    strayEnds += "</b>";
  }
  const Case cases[] = {
      {"stray end tags inside", spans + strayEnds + "a  b", "a  b"},
      {"closed one by one", spans + "a  b" + spanEnds + "c  d", "a  bc d"},
      {"closed at once by a division holding them", "<div>" + spans + "a  b</div>c  d",
       "a  b\r\nc d"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// A byte order mark that editors save at the start of a file is no text; one inside the text
// is a character of it.
TEST(HtmlText, AByteOrderMarkAtTheStartIsNoText) {
  const Case cases[] = {
      {"before the document", "\xEF\xBB\xBF<html><body><p>Hi</p></body></html>", "Hi"},
      {"before a body without tags", "\xEF\xBB\xBFHello", "Hello"},
      {"inside the text", "<p>a\xEF\xBB\xBF" "b</p>", "a\xEF\xBB\xBF" "b"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
  // A reply's header goes inside the body, after the mark and the document's start.
  EXPECT_EQ(BodyContent("\xEF\xBB\xBF<html><body>x</body></html>").begin, 15u);
}

// Each list entry starts a line, however deep its list; entries carry no bullet or number, as
// paragraphs carry no mark.
TEST(HtmlText, ListEntriesStartLinesInNestedListsToo) {
  const Case cases[] = {
      {"nested", "<ul><li>Suppliers<ul><li>M\u00fcller GmbH</li></ul></li></ul>",
       "Suppliers\r\nM\u00fcller GmbH"},
      {"nested and going on",
       "<ol><li>One<ol><li>One.a</li><li>One.b</li></ol></li><li>Two</li></ol>After",
       "One\r\nOne.a\r\nOne.b\r\nTwo\r\nAfter"},
      {"without end tags", "<ul><li>a<li>b<li>c</ul>", "a\r\nb\r\nc"},
      {"text before the list", "Intro<ul>\n  <li>x</li>\n</ul>", "Intro\r\nx"},
      {"paragraphs in entries, as word processors write them",
       "<ul><li><p>a</p></li><li><p>b</p></li></ul><p>c</p>", "a\r\nb\r\nc"},
      {"divisions and headings start lines as well", "x<div>y</div>z<h2>T</h2>",
       "x\r\ny\r\nz\r\nT"},
      {"text after the list's end, its last entry not ended", "<ul><li>c</ul>d", "c\r\nd"},
      {"definitions", "<dl><dt>a<dd>b</dl>c", "a\r\nb\r\nc"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// Every block a browser shows, not paragraphs and divisions alone, starts and ends a line: a
// quoted original does not run into the answer after it. A line just begun is not ended again.
TEST(HtmlText, EveryBlockStartsAndEndsALine) {
  const Case cases[] = {
      {"a quote and the answer", "<blockquote>Quoted</blockquote>My answer",
       "Quoted\r\nMy answer"},
      {"a rule between", "a<hr>b", "a\r\nb"},
      {"rules in a row", "a<hr><hr>b<hr>", "a\r\nb"},
      {"address", "Sent by<address>ACME Ltd</address>today", "Sent by\r\nACME Ltd\r\ntoday"},
      {"center", "a<center>b</center>c", "a\r\nb\r\nc"},
      {"section and article", "<section>a</section><article>b</article>c",
       "a\r\nb\r\nc"},
      {"header, nav, main, aside, footer",
       "<header>h</header><nav>n</nav><main>m</main><aside>s</aside><footer>f</footer>",
       "h\r\nn\r\nm\r\ns\r\nf"},
      {"figure and its caption", "a<figure>img<figcaption>c</figcaption></figure>b",
       "a\r\nimg\r\nc\r\nb"},
      {"form and fieldset", "a<form><fieldset>b</fieldset></form>c", "a\r\nb\r\nc"},
      {"details and summary", "a<details><summary>s</summary>d</details>b",
       "a\r\ns\r\nd\r\nb"},
      {"dialog, hgroup, menu, dir", "<dialog>a</dialog><hgroup>b</hgroup><menu>c</menu>"
       "<dir>d</dir>e", "a\r\nb\r\nc\r\nd\r\ne"},
      {"a table after text and text after it",
       "a<table><tr><td>b</td><td>c</td></tr></table>d", "a\r\nb\tc\r\nd"},
      {"upper case", "a<BLOCKQUOTE>b</BlockQuote>c", "a\r\nb\r\nc"},
      {"nested quotes add no empty line",
       "<blockquote><blockquote>a</blockquote></blockquote>b", "a\r\nb"},
      {"a quote ending a division adds no empty line", "<div><blockquote>a</blockquote></div>b",
       "a\r\nb"},
      {"a list ending a division adds no empty line", "<div><ul><li>a</li></ul></div>b",
       "a\r\nb"},
      {"a quote ending in a break", "<blockquote>a<br></blockquote>b", "a\r\nb"},
      {"an empty quote", "a<blockquote></blockquote>b", "a\r\nb"},
      {"inline elements still run on", "a<span>b</span><b>c</b><font>d</font>", "abcd"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// A <br> that ends a block's last line ends the block's line too: a converter writing each line
// as a division ending in <br> reads line by line, not with an empty line after each.
TEST(HtmlText, ABreakEndingABlockAddsNoEmptyLine) {
  const Case cases[] = {
      {"divisions ending in a break",
       "<div align=right>a<br>\n</div><div>b<br></div><div><br></div><div>c</div>",
       "a\r\nb\r\n\r\nc"},
      {"two breaks at a paragraph's end", "<p>a<br><br></p>b", "a\r\n\r\nb"},
      {"a break ending a paragraph in divisions", "<div><div><p>a<br></p></div></div><div>b</div>",
       "a\r\nb"},
      {"paragraphs ending in nested divisions", "<div><div><p>a</p></div></div><div>b</div>",
       "a\r\nb"},
      {"a break at the end of a cell", "<tr><td>a<br></td></tr><tr><td>b</td></tr>", "a\r\nb"},
      {"an empty paragraph adds no line", "<p>a</p><p></p><p>b</p>", "a\r\nb"},
      {"an empty paragraph in a row's last cell",
       "<table><tr><td>a</td><td><p></p></td></tr></table>b", "a\r\nb"},
      {"cells' tabs that no letter follows, line breaks between",
       "<pre><table><tr><td>a</td>\n<td></td>\n</pre>", "a"},
      {"a cell's end tag after its row's end is nothing",
       "<table><tr><td>a</td><td>b</td></tr></td>c</table>", "a\tb\r\nc"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// Blocks ending together end one line, however deep they nest and whatever their kinds, as a
// browser shows them: the end of the innermost ends the line, the ends around it add nothing.
// The editor's characters read the same text.
TEST(HtmlText, NestedBlocksEndingTogetherEndOneLine) {
  const Case cases[] = {
      {"three divisions", "<div><div><div>A</div></div></div>B", "A\r\nB"},
      {"four divisions", "<div><div><div><div>A</div></div></div></div>B", "A\r\nB"},
      {"a paragraph in two divisions", "<div><div><p>a</p></div></div>b", "a\r\nb"},
      {"a break ending the innermost", "<div><div>a<br></div></div><div>b</div>", "a\r\nb"},
      {"two breaks ending the innermost", "<div><div>a<br><br></div></div>b", "a\r\n\r\nb"},
      {"a heading between divisions", "<div><h1><div>a</div></h1></div>b", "a\r\nb"},
      {"a quote between divisions", "<div><blockquote><div><p>a</p></div></blockquote></div>b",
       "a\r\nb"},
      {"list entries", "<ol><li><div><p>a</p></div></li><li><div><div><div>b</div></div></div>"
       "</li></ol>c", "a\r\nb\r\nc"},
      {"white space between the end tags", "<div><div><div>a</div>\n </div>\r\n</div>b",
       "a\r\nb"},
      {"the outer ones going on after", "<div><div><div>a</div></div>b</div>c",
       "a\r\nb\r\nc"},
      {"an empty paragraph after them adds no line",
       "<div><div><div>a</div></div></div><p></p>b", "a\r\nb"},
      {"in a cell", "<table><tr><td><div><div><div>a</div></div></div></td><td>b</td></tr>"
       "</table>c", "a\tb\r\nc"},
      {"preformatted text in divisions", "<div><div><pre>a\n</pre></div></div>b", "a\r\nb"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
    EXPECT_EQ(html::PlainTextOf(html::VisibleCharacters(each.html)), each.text) << each.name;
  }
}

// A block that holds nothing that shows (no text, no <br>, no image) shows no line, as a browser
// lays it out: writers leave such blocks (an empty header division, an empty paragraph). One
// holding a <br>, a hard blank, an image or a row of cells still shows its line. The editor's
// characters read the same text.
TEST(HtmlText, ABlockThatShowsNothingIsNoLine) {
  const Case cases[] = {
      {"an empty paragraph before a heading", "<p>Hello</p><p></p><h2>Title</h2>",
       "Hello\r\nTitle"},
      {"one holding only white space", "<p>A</p><p>\n</p><p>B</p>", "A\r\nB"},
      {"one holding a comment and a blank", "<p>A</p><p><!-- x --> </p><p>B</p>", "A\r\nB"},
      {"upper case", "<P>A</P><P></P><P>B</P>", "A\r\nB"},
      {"a division holding an empty paragraph", "<p>A</p><div><p></p></div><p>B</p>", "A\r\nB"},
      {"a division holding an empty span", "<p>A</p><div><span></span></div>B", "A\r\nB"},
      {"empty blocks nested, white space between", "<div> <div>\n<p> </p> </div> </div>A", "A"},
      {"at the start", "<div></div><p>A</p>", "A"},
      {"after text", "A<p></p>B", "A\r\nB"},
      {"a word processor's empty header division",
       "<div style='mso-element:header' id=h1><p class=MsoHeader></p></div>"
       "<p class=MsoNormal>Hi</p>",
       "Hi"},
      {"a row with no cells", "<p>A</p><table><tr></tr></table><p>B</p>", "A\r\nB"},
      {"in a cell after another", "<table><tr><td>x</td><td><p></p>y</td></tr></table>", "x\ty"},
      {"a line break still shows", "<p>A</p><p><br></p><p>B</p>", "A\r\n\r\nB"},
      {"a hard blank still shows", "<p>A</p><p>&nbsp;</p><p>B</p>", "A\r\n \r\nB"},
      {"an image still shows", "<p>A</p><p><img src=\"x.png\"></p><p>B</p>", "A\r\n\r\nB"},
      {"an image after an empty paragraph", "<p>A</p><div><p></p><img src=x></div><p>B</p>",
       "A\r\n\r\nB"},
      {"a row of empty cells still shows", "<p>A</p><table><tr><td></td></tr></table><p>B</p>",
       "A\r\n\r\nB"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
    EXPECT_EQ(html::PlainTextOf(html::VisibleCharacters(each.html)), each.text) << each.name;
  }
}

// An empty list item shows its line, as a browser shows its bullet there; every other empty
// block still shows none. Its end tag, the next item's start tag or the list's end tag ends it.
TEST(HtmlText, AnEmptyListItemShowsItsLine) {
  const Case cases[] = {
      {"between two items", "<ul><li>A</li><li></li><li>B</li></ul>", "A\r\n\r\nB"},
      {"numbered", "<ol><li>A</li><li></li><li>B</li></ol>", "A\r\n\r\nB"},
      {"upper case", "<UL><LI>A</LI><LI></LI><LI>B</LI></UL>", "A\r\n\r\nB"},
      {"end tags left out", "<ul><li>A<li><li>B</ul>", "A\r\n\r\nB"},
      {"holding white space, a comment and an empty span",
       "<ul><li>A</li><li> <!-- x --><span></span> </li><li>B</li></ul>", "A\r\n\r\nB"},
      {"the first", "<ul><li></li><li>B</li></ul>", "\r\nB"},
      {"the last, the list's end ending it", "<ul><li>A</li><li></ul><p>B</p>", "A\r\n\r\nB"},
      {"the last, a numbered list's end ending it", "<ol><li>A<li></ol><p>B</p>", "A\r\n\r\nB"},
      {"the last, an old list's end ending it", "<MENU><LI>A<LI></MENU><DIR><LI></DIR>B",
       "A\r\n\r\n\r\nB"},
      {"holding a line break: one line", "<ul><li>A</li><li><br></li><li>B</li></ul>",
       "A\r\n\r\nB"},
      {"in a nested list", "<ul><li>A<ul><li></li></ul></li><li>B</li></ul>", "A\r\n\r\nB"},
      {"an item holding a nested list is the nested list's line",
       "<ul><li><ul><li>A</li></ul></li><li>B</li></ul>", "A\r\nB"},
      {"an empty list is still no line", "<p>A</p><ul></ul><p>B</p>", "A\r\nB"},
      {"nor an empty paragraph after an item", "<ul><li>A</li></ul><p></p><p>B</p>", "A\r\nB"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
    EXPECT_EQ(html::PlainTextOf(html::VisibleCharacters(each.html)), each.text) << each.name;
  }
}

// Empty blocks nested very deep cost what their tags do: nothing about one waits for the body's
// end.
TEST(HtmlText, DeepEmptyBlocksReadInLinearTime) {
  constexpr std::size_t kDepth = 100000;
  std::string html = "<p>A</p>";
  for (std::size_t i = 0; i < kDepth; ++i) html += "<div>";
  for (std::size_t i = 0; i < kDepth; ++i) html += "</div>";
  html += "<p>B</p>";
  EXPECT_EQ(TextFromHtml(html), "A\r\nB");
  EXPECT_EQ(html::PlainTextOf(html::VisibleCharacters(html)), "A\r\nB");
}

// A writer may put the letter after </body> or </html>: browsers read it as the body's, and so
// does the text. The body ends at the end tags that only white space and comments follow.
TEST(HtmlText, TextAfterTheBodysEndTagBelongsToTheBody) {
  const Case cases[] = {
      {"a page header in the body and the letter after it",
       "<html><head><title>Letter</title></head><body><div>ACME Ltd</div></body>\n"
       "<p>Dear Anna,</p>\n<p>the offer.</p>\n</html>\n",
       "ACME Ltd\r\nDear Anna,\r\nthe offer."},
      {"after </html>", "<html><body><p>a</p></body></html><p>b</p>", "a\r\nb"},
      {"an end tag of body in the middle", "<body>a<br></BODY>b</body></html>", "a\r\nb"},
      {"white space and comments after the end", "<body>a</body>\r\n<!-- x -->\r\n</html>\r\n",
       "a"},
      {"white space after the end inside a pre left open", "<pre>x</body>\n  </html>", "x"},
      // A row's last cell's tab shows nothing, however a tab kept after the end read.
      {"a tab after the end inside a pre left open, after a row's last cell",
       "<pre><table><tr><td>a</td><td>b</td>\n</body></html>\t", "a\tb"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// Text written before the body's start tag starts the body where it stands, as browsers read
// it: a converter that writes a heading's first word into the head loses no word.
TEST(HtmlText, TextBeforeTheBodysStartTagBelongsToTheBody) {
  const Case cases[] = {
      {"a word in the head",
       "<html><head><meta charset=\"utf-8\"><!-- made by a converter -->\n"
       "&#1058;&#1077;&#1084;&#1072;</head>\n<body>: Order 58<br>\nDear Ivan,</body></html>",
       "\u0422\u0435\u043c\u0430 : Order 58\r\nDear Ivan,"},
      {"between the head and the body",
       "<html><head><title>Hidden</title></head> Subject <body><p>text</p></body></html>",
       "Subject\r\ntext"},
      {"the head's title, style and script stay hidden",
       "<html><head>\n<title>T</title><style>p{}</style><script>x<y</script>\n</head>"
       "<body>only this</body></html>",
       "only this"},
      {"an element of the body before its start tag",
       "<html><head><title>T</title></head><div>Note</div><body>text</body></html>",
       "Note\r\ntext"},
      {"text in the head of a document with no body tag", "<html><head>Hello</head></html>",
       "Hello"},
      {"no body tag, text after the head",
       "<html><head><title>T</title></head><p>Hi <head>there</head></p></html>", "Hi there"},
      {"a head tag in the body hides nothing", "<body>Hi <head> there</body>", "Hi there"},
      {"a head's end tag in the body neither",
       "<body><p>a<head><title>T</title></head>b</p></body>", "ab"},
      {"a body tag in the head's script is no body tag",
       "<head><script>s='<body>'</script></head><body>x", "x"},
      {"nor one in a comment", "<head><!-- <body> --></head><body>x", "x"},
      {"nor one in the title or a style",
       "<head><title>a <BODY> b</title><style>/* <body> */</style></head><body>x</body>", "x"},
      {"a title never closed holds the rest", "<head><title>T<body>x</body></html>", ""},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
  // A reply's header block goes where the body starts, before that text.
  EXPECT_EQ(BodyContent("<head>Word</head><body>rest</body>").begin, 6u);
  EXPECT_EQ(BodyContent("<head><title>T</title></head><body>rest</body>").begin, 35u);
}

// A word processor declares its smart tags in the head, elements of its own namespace, and
// keeps its style sheets there, one inside a conditional comment. Where a document has a body
// tag and no text before it, its content starts just after the first one, whatever elements
// stand before it: a merge or a copy of the body carries no style sheet, no end of the head
// and no second body tag.
TEST(HtmlText, TheBodyStartsAfterItsFirstStartTag) {
  const std::string wordHead =
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head>"
      "<meta http-equiv=Content-Type content=\"text/html; charset=us-ascii\">"
      "<o:SmartTagType namespaceuri=\"urn:schemas-microsoft-com:office:smarttags\" "
      "name=\"PersonName\"/>"
      "<!--[if !mso]><style>st1\\:*{behavior:url(#default#ieooui) }</style><![endif]-->"
      "<style>p.MsoNormal{margin:0}</style></head>";
  const std::string wordBody =
      "<div class=Section1><p class=MsoNormal>Hello Jane, the quote.</p></div>";
  const struct {
    const char* name;
    std::string html;
    std::string content;
  } cases[] = {
      {"a word processor's head",
       wordHead + "<body lang=EN-US link=blue vlink=purple>" + wordBody + "</body></html>",
       wordBody},
      {"its head after a byte order mark", "\xEF\xBB\xBF" + wordHead + "<BODY>x</BODY></html>",
       "x"},
      {"its head and no body tag: the body starts at its first element of its own",
       wordHead + wordBody + "</html>",
       wordHead.substr(wordHead.find("<o:SmartTagType")) + wordBody},
      {"text before a later body tag is the body's, as browsers show it",
       "<head>Subject: x</head>\n<body>rest</body>", "Subject: x</head>\n<body>rest"},
      {"the first of two body tags", "<body a>x<body b>y</body>", "x<body b>y"},
      {"a body tag only in a comment is none",
       "<head><o:p></o:p><!-- <body> --></head><p>x</p>",
       "<o:p></o:p><!-- <body> --></head><p>x</p>"},
      {"nor one only in a script",
       "<head><o:p></o:p><script>s='<body>'</script></head><p>x</p>",
       "<o:p></o:p><script>s='<body>'</script></head><p>x</p>"},
      {"nor one only in a text area", "<o:p></o:p><textarea><body></textarea>x",
       "<o:p></o:p><textarea><body></textarea>x"},
      // (And, cut short by the end, it ends the content.)
      {"nor one never closed", "<head><o:p></o:p></head><body", "<o:p></o:p></head>"},
  };
  for (const auto& each : cases) {
    const auto span = BodyContent(each.html);
    EXPECT_EQ(each.html.substr(span.begin, span.end - span.begin), each.content) << each.name;
    EXPECT_EQ(html::BodyContentStart(each.html), span.begin) << each.name;
  }
}

TEST(HtmlText, TheBodyEndsWhereOnlyItsEndTagsFollow) {
  struct SpanCase {
    const char* name;
    std::string html;
    std::size_t begin;
    std::size_t end;
  };
  const SpanCase cases[] = {
      {"a plain document", "<html><body>Hi</body></html>", 12, 14},
      {"text after the end tag", "<body>a</body><p>b</p></html>", 6, 22},
      {"only an end tag of html", "<body>a</html>", 6, 7},
      {"end tags whole", "<body>a</bodyx></html >", 6, 15},
      {"no body", "<p>a</p>", 0, 8},
      {"no body: it starts after the head", "<head><title>T</title></head><p>a</p>", 29, 37},
      {"no body: it starts at the head's text", "<html><head>Hi</head></html>", 12, 21},
      {"no body and no text", "<head><title>T</title></head>", 29, 29},
      {"a body tag in a comment is none", "<head><!-- <body> --></head><body>x", 34, 35},
      {"a body tag in a script is none", "<script>'<body>'</script><body>x", 31, 32},
      {"a body tag whole: an element of its own, which starts the body", "<bodyx>a<body>b", 0, 15},
      {"many end tags with text between",
       "<body>" + std::string(3, 'x') + "</body></body></html>x</body> <!--c--></HTML>", 6, 31},
      {"a tag the end cuts short", "<body>a<n\n", 6, 7},
      {"a comment the end cuts short", "<body>a<!-- c", 6, 7},
      {"a comment the end cuts short after its closing tags", "<body>a</body><!-- c ->", 6, 7},
      {"a comment whole at the end", "<body>a<!-- c -->", 6, 17},
      {"an empty comment whole at the end", "<body>a<!-->", 6, 12},
      {"a declaration whole at the end", "<body>a<!x>", 6, 11},
  };
  for (const SpanCase& each : cases) {
    const auto span = BodyContent(each.html);
    EXPECT_EQ(span.begin, each.begin) << each.name;
    EXPECT_EQ(span.end, each.end) << each.name;
  }
}

// The text of style, script and the like ends only at their own end tag, its name whole.
TEST(HtmlText, RawTextEndsAtItsOwnEndTagOnly) {
  const Case cases[] = {
      {"style", "<style>p {}</stylesheet> b {}</style>x", "x"},
      {"script", "<script>a</scripts>b</SCRIPT >c", "c"},
      {"title", "<title>t</titles></title\n>x", "x"},
      {"end tag closed by a slash", "<style>a</style/>b", "b"},
      {"frames and embeds show no fallback", "<iframe>a</iframe><noembed>b</noembed>"
       "<noframes>c</noframes>d", "d"},
      {"a raw text element never closed", "x<script>never closed</body></html>", "x"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// Only "<" with a letter, "/", "!" or "?" after it starts markup; a quoted attribute may hold
// ">"; comments end as HTML ends them.
TEST(HtmlText, MarkupIsReadByHtmlsRules) {
  const Case cases[] = {
      {"a less-than sign in text", "if a < b and c > d then 1<2", "if a < b and c > d then 1<2"},
      {"a greater-than sign in a quoted value", "<a title=\"x > y\" href='>'>link</a>", "link"},
      {"an unquoted value", "<font face=Arial>x</font>", "x"},
      {"short comments", "<!-->a<!--->b<!---->c", "abc"},
      {"a comment ended by --!>", "<!-- x --!>y", "y"},
      {"declarations and instructions", "<!DOCTYPE html><?xml version=\"1.0\"?><![if x]>a", "a"},
      {"end tags that are no tags", "a</>b</ 3>c</", "abc</"},
      {"an end tag of br breaks the line", "a</br>b<br/>c", "a\r\nb\r\nc"},
      {"names with a colon", "<o:p>a</o:p><st1:place>b</st1:place>", "ab"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
}

// A NUL byte in text shows nothing, as HTML drops it: neither a letter of the text nor a place
// for the caret, and text among a table's rows is none the more for it.
TEST(HtmlText, NulBytesShowNothing) {
  using namespace std::string_literals;
  const Case cases[] = {
      {"inside a word", "<p>a\0b</p>"s, "ab"},
      {"alone between blanks", "<p>a \0 b</p>"s, "a b"},
      {"among a table's rows", "<table><tr><td>A</td></tr>\0\0<tr><td>B</td></tr></table>"s,
       "A\r\nB"},
      // Far apart in a long line of words, the text searched for them a stretch at a time.
      {"far apart in a long line", "<p>" + std::string(5000, 'w') + " a\0b"s +
       std::string(9000, ' ') + "c\0 d\0\0"s + std::string(4100, 'x') + "\0</p>"s,
       std::string(5000, 'w') + " ab c d" + std::string(4100, 'x')},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TextFromHtml(each.html), each.text) << each.name;
    EXPECT_EQ(html::PlainTextOf(html::VisibleCharacters(each.html)), each.text) << each.name;
  }
}

}  // namespace
