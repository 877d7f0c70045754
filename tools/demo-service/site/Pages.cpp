#include "demo-service/site/Pages.h"

namespace demo {

Response page(const QString &title, const QString &content)
{
    const QString html = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>%1</title>
<style>
  body { margin: 0; padding: 16px; background: #EAEFF2; color: #2D2D2E; font: 15px/1.5 Roboto, sans-serif }
  main { max-width: 420px; margin: auto; padding: 24px; background: white; border-radius: 6px }
  h1 { margin-top: 0; font-size: 20px }
  small { color: #667079 }
  button { width: 100%; height: 52px; margin-top: 12px; border: 1px solid #D5D9DB; border-radius: 4px;
           background: white; color: inherit; font: bold 16px Roboto, sans-serif; cursor: pointer }
  button:focus { outline: 2px solid #2D2D2E; outline-offset: 2px }
  #allow { border: 0; background: #488EF1; color: white }
</style>
<main><h1>%1</h1>%2</main>
</html>
)";
    return {.contentType = "text/html; charset=utf-8",
            .body = html.arg(title.toHtmlEscaped(), content).toUtf8()};
}

Response sitePage(const QString &path)
{
    if (path.isEmpty())
        return page("Kamro demo service",
                    "<p>A stand-in for the service, for trying and testing the client.</p>");
    if (path == "Kamro/help.html") {
        return page("Kamro help", R"(
            <p>A <b>room</b> gathers a group of people. Create one, or join one with its six-digit code.</p>
            <p>Each <b>space</b> of a room has a wall of <b>cards</b>: notes, links, pictures, videos, files,
               polls and tasks. Tap a card to comment on it; press and hold it for more.</p>)");
    }
    if (path == "Kamro/terms.html") {
        return page("Terms of Service and Privacy Policy", R"(
            <p>This is a demonstration. What you post stays on this computer, and no e-mail is ever sent.</p>)");
    }
    if (path == "Google/ChckUser")
        return page("Signing in", "<p>You can go back to Kamro now.</p>");
    throw Refusal{404, "There is no such page."};
}

} // namespace demo
